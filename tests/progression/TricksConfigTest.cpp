/*
 * Authors small trick catalogues as JSON and checks what their methods leave behind in two places:
 * a state per trick in the store, under a key made from its animator trigger, and a list of
 * playable triggers per move type in PrefsManager. A test builds its catalogue with Tricks,
 * changes it through the config or through single tricks, then reads back one or both places. The
 * two can differ on purpose, as when a trick loses its unlocked state but stays playable.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PrefsManager.h"
#include "engine/log/Log.h"
#include "progression/TricksConfig.h"
#include "tests/progression/CatalogueTest.h"

namespace game::testing {
namespace {

using GameSystem::PrefsManager;
using Triggers = std::vector<std::string>;

class TricksConfigTest : public CatalogueTest {
  protected:
    // The list goes into the JSON as it stands, so it must be comma-separated entries with no
    // comma after the last.
    std::shared_ptr<TricksConfig> Tricks(const std::string& list) {
        return Author<TricksConfig>(
            "Tricks", R"({"type": "TricksConfig", "fields": {"availableTricks": [)" + list + "]}}");
    }
};

TEST_F(TricksConfigTest, StartUpOwnsTheFirstTrickOfEachMoveTypeInListOrder) {
    // The first entries are all jumps; the walk goes on until it has met a spin and a crouch.
    auto tricks = Tricks(R"(
        {"name": "Waltz", "type": "Jump", "animatorTrigger": "JumpWaltz"},
        {"name": "Toe Loop", "type": "Jump", "animatorTrigger": "JumpToeLoop"},
        {"name": "Pose", "type": "None", "animatorTrigger": "Pose"},
        {"name": "Scratch", "type": "Spin", "animatorTrigger": "SpinScratch"},
        {"name": "Camel", "type": "Spin", "animatorTrigger": "SpinCamel"},
        {"name": "Sit", "type": "Down", "animatorTrigger": "CrouchSit"},
        {"name": "Duck", "type": "Down", "animatorTrigger": "CrouchDuck"})");
    ASSERT_TRUE(tricks);
    tricks->ConfigureTricks();

    EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Spin), Triggers{"SpinScratch"});
    EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Jump), Triggers{"JumpWaltz"});
    EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Down), Triggers{"CrouchSit"});
    EXPECT_TRUE(PrefsManager::GetAvailableAnims(AnimType::None).empty());
    // Entries 0, 3 and 5 are the first jump, spin and crouch. The None entry stays locked although
    // it is the first of its type.
    const std::vector<bool> unlocked = {true, false, false, true, false, true, false};
    for (int i = 0; i < tricks->Count(); ++i) {
        EXPECT_EQ(tricks->GetTrick(i)->IsUnlocked(), unlocked[i]) << tricks->GetTrick(i)->name;
    }
}

TEST_F(TricksConfigTest, UnlockAddsItsTriggerOnceAndTricksOfOneTriggerShareTheirState) {
    auto tricks = Tricks(R"(
        {"name": "Scratch", "type": "Spin", "animatorTrigger": "SpinScratch"},
        {"name": "Camel", "type": "Spin", "animatorTrigger": "SpinCamel"},
        {"name": "Camel again", "type": "Spin", "animatorTrigger": "SpinCamel"})");
    // Camel is unlocked first and twice, so the expected list shows that triggers stand in unlock
    // order, not catalogue order, and that a repeat adds nothing.
    tricks->GetTrick(1)->Unlock();
    tricks->GetTrick(1)->Unlock();
    tricks->GetTrick(0)->Unlock();

    EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Spin),
              (Triggers{"SpinCamel", "SpinScratch"}));
    // The third entry was never unlocked itself; it shares the key Trick_SpinCamel with the
    // second.
    EXPECT_TRUE(tricks->GetTrick(2)->IsUnlocked());
    EXPECT_EQ(Stored("Trick_SpinCamel"), 2);
}

TEST_F(TricksConfigTest, AllTricksAvailableDemotesOwnedTricksButKeepsTheirTriggers) {
    auto tricks = Tricks(R"(
        {"name": "Scratch", "type": "Spin", "animatorTrigger": "SpinScratch"},
        {"name": "Camel", "type": "Spin", "animatorTrigger": "SpinCamel"})");
    tricks->ConfigureTricks();
    tricks->AllTricksAvailable();

    // Scratch drops from 2, unlocked, to 1, available, while its trigger stays in the list.
    EXPECT_EQ(Stored("Trick_SpinScratch"), 1);
    EXPECT_EQ(Stored("Trick_SpinCamel"), 1);
    EXPECT_TRUE(tricks->GetTrick(0)->IsAvailable());
    EXPECT_FALSE(tricks->GetTrick(0)->IsUnlocked());
    EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Spin), Triggers{"SpinScratch"});

    // Scratch is unlocked a second time here, but its trigger is already listed, so only SpinCamel
    // is appended.
    tricks->UnlockTricks();
    EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Spin),
              (Triggers{"SpinScratch", "SpinCamel"}));
}

TEST_F(TricksConfigTest, ATrickWithoutTriggerIsStoredAndReportedButNeverPlayable) {
    engine::ScopedLogCapture log;
    auto tricks = Tricks(R"({"name": "Nameless", "type": "Jump"})");
    tricks->GetTrick(0)->Unlock();

    // The state is still written, under the bare key prefix, while the JumpTricks list is never
    // created.
    EXPECT_EQ(Stored("Trick_"), 2);
    EXPECT_TRUE(log.Contains("Tried to unlock trick: Nameless but no animator trigger is set"));
    EXPECT_FALSE(store->HasKey("JumpTricks"));
}

TEST_F(TricksConfigTest, AMoveTypeWithoutATrickIsReportedAtStartUp) {
    engine::ScopedLogCapture log;
    auto tricks = Tricks(R"(
        {"name": "Scratch", "type": "Spin", "animatorTrigger": "SpinScratch"},
        {"name": "Waltz", "type": "Jump", "animatorTrigger": "JumpWaltz"})");
    tricks->ConfigureTricks();
    // The whole log is compared, so an extra message, even one from authoring the catalogue, fails
    // the test too.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{
                                  "TricksConfig 'Tricks': availableTricks holds no Down trick; "
                                  "that move plays no trick"});
    EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Jump), Triggers{"JumpWaltz"});
}

}  // namespace
}  // namespace game::testing
