/*
 * Drives the settings screen by pressing its buttons and checks that the switch, the stored value
 * and Vibrations agree. The SettingVibration key is the state they share: a test seeds it before
 * the boot or scene load that reads it, and presses on the switch write it back. CountingStore
 * takes the place of the fixture's store where the number of writes matters. The last test opens
 * the same screen to see when the privacy button is offered.
 */
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "engine/kits/Haptics.h"
#include "engine/kits/PrivacyConsent.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "screens/common/ToggleButton.h"
#include "services/Vibrations.h"
#include "tests/screens/HudBot.h"
#include "tests/screens/MenusTest.h"

namespace game::testing {
namespace {

constexpr const char* kView = "SettingsScreen/View";
constexpr const char* kSwitch = "SettingsScreen/View/Card/Vibration/VibrationSwitch";

// A store in memory that counts the writes of each key.
class CountingStore final : public engine::PreferenceStore {
  public:
    // Deleting an absent key does nothing, and the write counts stay as they were.
    void DeleteKey(std::string_view key) override {
        if (const auto found = values_.find(key); found != values_.end()) {
            values_.erase(found);
        }
    }
    void DeleteAll() override { values_.clear(); }
    const engine::PreferenceMap& Values() const override { return values_; }
    // Gives 0 for a key that was never written.
    int Writes(const std::string& key) const {
        const auto found = writes_.find(key);
        return found != writes_.end() ? found->second : 0;
    }

  protected:
    // Returns null for an absent key. The pointer leads into values_, so it must not be used once
    // that entry is erased.
    const engine::PreferenceValue* Find(std::string_view key) const override {
        const auto found = values_.find(key);
        return found != values_.end() ? &found->second : nullptr;
    }
    // Counts a write even when the value equals the stored one, which is how a needless second
    // store would be noticed.
    void Write(std::string_view key, engine::PreferenceValue value) override {
        ++writes_[std::string(key)];
        values_.insert_or_assign(std::string(key), std::move(value));
    }

  private:
    engine::PreferenceMap values_;
    std::map<std::string, int> writes_;
};

class SettingsScreenTest : public MenusTest {
  protected:
    ToggleButton* Switch() { return Object(kSwitch)->GetComponent<ToggleButton>(); }
    float Knob() {
        return Object(std::string(kSwitch) + "/Knob")->GetComponent<engine::Slider>()->Value();
    }
    std::string Background() { return Object(kSwitch)->GetComponent<engine::Image>()->Sprite(); }
};

TEST_F(SettingsScreenTest, AFirstRunStoresVibrationOnAndTheSwitchShowsIt) {
    BootReturning();
    // The default of -1 tells a key that was never stored from one stored as 0.
    EXPECT_EQ(store->GetInt("SettingVibration", -1), 1);
    EXPECT_TRUE(Vibrations::CanVibrate());
    Press("Settings");
    ASSERT_TRUE(Shown(kView));
    EXPECT_TRUE(Shown("HomeScreen/View")) << "the settings open over home";
    EXPECT_TRUE(Switch()->State());
    // The knob gets 0.3 seconds to reach its end position before its value is compared exactly.
    StepSeconds(0.3f);
    EXPECT_EQ(Knob(), 1.0f);
    EXPECT_EQ(Background(), "Sprites/UI/SwitchOn");

    Press("Close");
    EXPECT_FALSE(Shown(kView));
    EXPECT_TRUE(Shown("HomeScreen/View"));
}

// The first level starts at once and its perfect grades vibrate, unless the setting is off.
TEST_F(SettingsScreenTest, TheStoredSettingHoldsBeforeTheLevelsFirstEvent) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        store->DeleteAll();
        store->SetInt("SettingVibration", on ? 1 : 0);
        auto& haptics = world.Service<engine::Haptics>();
        // Both passes share one world, so vibrations recorded earlier have to be dropped before
        // this pass counts its own.
        haptics.ClearPlayed();
        ASSERT_TRUE(world.LoadSceneNow("Game"));
        EXPECT_EQ(Vibrations::CanVibrate(), on) << "set up with the scene, before its first frame";
        HudBot bot(world, 0.1f);
        bool graded = false;
        // Index 0 is the perfect grade. The flag stays set once such a grade has been seen,
        // whatever grades follow in the same step.
        engine::Subscription reactions = GameEvents::Receive<GameEvents::ShowReaction>().Subscribe(
            [&](const GameEvents::ShowReaction& grade) { graded = graded || grade.index == 0; });
        ASSERT_TRUE(bot.PlayUntil([&] { return graded; }, 40.0f)) << "a perfect grade";
        // With the setting on, the list of played vibrations must hold something; with it off, the
        // same perfect grade must leave it empty.
        EXPECT_EQ(haptics.Played().empty(), !on);
    }
}

TEST_F(SettingsScreenTest, PressingTheSwitchTwiceComesBackWithTwoNotificationsAndTwoStores) {
    auto counting = std::make_shared<CountingStore>();
    // The store is swapped before anything is seeded or booted, so the game reads its settings
    // from this one. From here on the test checks counting, not the fixture's store.
    engine::PlayerPrefs::SetStore(counting);
    counting->SetInt("LevelsCleared", 3);
    counting->SetInt("SettingVibration", 1);
    Boot();
    Press("Settings");
    // Taken after the set-up and the boot, so their writes drop out of the difference checked at
    // the end.
    const int storedAtStart = counting->Writes("SettingVibration");
    std::vector<bool> notified;
    // Added once the screen is open, so the list holds what the two presses cause: off, then on.
    Switch()->OnToggle().Add([&](bool on) { notified.push_back(on); });

    Press(kSwitch);
    EXPECT_FALSE(Vibrations::CanVibrate());
    EXPECT_EQ(counting->GetInt("SettingVibration"), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(Knob(), 0.0f);
    EXPECT_EQ(Background(), "Sprites/UI/SwitchOff");
    Press(kSwitch);
    EXPECT_TRUE(Switch()->State());
    EXPECT_TRUE(Vibrations::CanVibrate());
    EXPECT_EQ(counting->GetInt("SettingVibration"), 1);
    EXPECT_EQ(notified, (std::vector<bool>{false, true}));
    EXPECT_EQ(counting->Writes("SettingVibration") - storedAtStart, 2);
}

TEST_F(SettingsScreenTest, ThePrivacyButtonIsOfferedOnlyWhereConsentRulesApply) {
    for (const bool applies : {true, false}) {
        SCOPED_TRACE(applies ? "rules apply" : "outside the rules");
        store->DeleteAll();
        auto& consent = world.Service<engine::PrivacyConsent>();
        // Set before the boot, so the screen is built with the rule already decided.
        consent.SetConsentApplies(applies);
        // The dialog count runs on in the service, so the press is measured as a difference of
        // one.
        const int dialogs = consent.DialogsShown();
        BootReturning();
        Press("Settings");
        EXPECT_EQ(Shown("SettingsScreen/View/Card/PrivacyButton"), applies);
        if (applies) {
            Press("Privacy");
            EXPECT_EQ(store->GetInt("DirectToDataControl"), 1);
            EXPECT_EQ(consent.DialogsShown(), dialogs + 1);
        }
    }
}

}  // namespace
}  // namespace game::testing
