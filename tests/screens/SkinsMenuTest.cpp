/*
 * Walks through the skins menu as a player would: opening it, previewing entries, selecting,
 * buying and switching characters. The stored Skin_ keys decide what an entry does: absent means
 * locked, 1 revealed and 2 owned. Tests seed these keys and the wallet before booting, then
 * compare the preview, the buttons, the store and the published events. The menu lies over a
 * waiting level, so the level's own skater is checked beside the preview.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "tests/screens/MenusTest.h"

namespace game::testing {
namespace {

constexpr const char* kView = "SkinsScreen/View";
constexpr const char* kAnchor = "SkinsScreen/View/PreviewStage/Anchor";
constexpr const char* kList = "SkinsScreen/View/SkinsList/Holder";
constexpr const char* kStart = "SkinsScreen/View/StartButton";
constexpr const char* kBuy = "SkinsScreen/View/BuyButton";
constexpr const char* kPrice = "SkinsScreen/View/BuyButton/Price";
constexpr const char* kNext = "SkinsScreen/View/Card/NextCharacter";
constexpr const char* kPrevious = "SkinsScreen/View/Card/PrevCharacter";

// Entry(2), for example, gives the list's path followed by "/SkinElement2".
std::string Entry(int index) {
    return std::string(kList) + "/SkinElement" + std::to_string(index);
}

// Aurora's skins in the shipped catalogue: 0 Classic (owned from the start), 1 Midnight,
// 2 Blossom, 3 Glacier; Kai has three skins, Mira three.
class SkinsMenuTest : public MenusTest {
  protected:
    void Open() {
        Press("Skins");
        ASSERT_TRUE(Shown(kView));
    }
    // The placeholder lets a missing preview fail a name comparison with a readable message
    // instead of dereferencing null.
    std::string PreviewName() {
        engine::GameObject* preview = PreviewAt(kAnchor);
        return preview ? preview->Name() : "<no preview>";
    }
    // Tells a rebuilt preview from one that was kept, which the name cannot do when the skin is
    // the same. A missing preview gives 0.
    std::uint64_t PreviewId() {
        engine::GameObject* preview = PreviewAt(kAnchor);
        return preview ? preview->InstanceId() : 0;
    }
    // Reads the skater standing in the level behind the menu, not the one on the preview stage.
    std::string LevelSkater() {
        Player* player = LevelPlayer();
        return player ? player->GetGameObject()->Name() : "<no player>";
    }
};

TEST_F(SkinsMenuTest, OpensOnTheSelectedSkinWithStartShownAndTheCharactersSkinsListed) {
    store->SetInt("WalletBalance", 1234);
    store->SetInt("Skin_Aurora_2", 1);
    BootReturning();
    Open();
    EXPECT_FALSE(Shown("HomeScreen/View"));
    EXPECT_EQ(PreviewName(), "Aurora");
    engine::GameObject* preview = PreviewAt(kAnchor);
    EXPECT_EQ(preview->Layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(preview->GetTransform()->LossyScale(), engine::Vector3::One())
        << "the stage undoes the canvas's scale";
    EXPECT_EQ(TextAt("SkinsScreen/View/Card/SkinName"), "Aurora");
    EXPECT_EQ(TextAt("SkinsScreen/View/Card/SkinDescription"), "Ice-blue dress and silver blades");
    EXPECT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown(kBuy));
    EXPECT_EQ(TextAt("SkinsScreen/View/Coins/Amount"), "1234");
    ASSERT_EQ(Entries(kList).size(), 4u);
    // Skins 1 and 3 have no stored key and read "Locked". Skin 2 is revealed, which is enough to
    // show its character's name.
    const std::vector<std::string> labels{"Aurora", "Locked", "Aurora", "Locked"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextAt(Entry(i) + "/Name"), labels[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());

    Press(std::string(kView) + "/Header/BackButton");
    EXPECT_FALSE(Shown(kView));
    EXPECT_TRUE(Shown("HomeScreen/View"));
}

TEST_F(SkinsMenuTest, AnEntryPreviewsOnceAndOnlyAnotherOwnedSkinChangesTheSelection) {
    store->SetInt("Skin_Aurora_1", 2);
    store->SetInt("Skin_Aurora_2", 1);
    BootReturning();
    Open();
    ASSERT_EQ(LevelSkater(), "Aurora");
    // Made after the menu is open, so the events of booting and opening are not in the record.
    PublishedRecords published;

    // The selected skin: previewed afresh, nothing changes.
    const std::uint64_t opened = PreviewId();
    Press(Entry(0));
    const std::uint64_t pressed = PreviewId();
    EXPECT_NE(pressed, opened) << "the list was refilled, so its entry builds the preview again";
    Press(Entry(0));
    EXPECT_EQ(PreviewId(), pressed) << "the same entry twice does nothing the second time";
    Press(Entry(3));
    EXPECT_EQ(PreviewId(), pressed) << "a locked entry does nothing";
    EXPECT_TRUE(published.Types().empty());

    // Revealed but not owned: previewed with its price, nothing stored.
    Press(Entry(2));
    EXPECT_EQ(PreviewName(), "AuroraBlossom");
    EXPECT_EQ(TextAt(kPrice), "400");
    EXPECT_TRUE(Shown(kBuy));
    EXPECT_FALSE(Shown(kStart));
    EXPECT_TRUE(published.Types().empty());

    // Another owned skin: selected, and the waiting level respawns its skater in it.
    Press(Entry(1));
    EXPECT_EQ(PreviewName(), "AuroraMidnight");
    EXPECT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown(kBuy));
    // The record has run since the menu opened, so this also shows that the five presses before
    // this one published nothing.
    EXPECT_EQ(published.Types(), TypesOf<GameEvents::PlayerSkinChanged>());
    EXPECT_EQ(store->GetInt("SelectedSkinIndex"), 1);
    EXPECT_EQ(store->GetInt("SelectedCharacterIndex"), 0);
    EXPECT_EQ(LevelSkater(), "AuroraMidnight");

    // The menu's skater is put away before the level starts: the partner looks for the
    // player as it starts and must not find the preview.
    published.Clear();
    // Begins as true so that the test also fails if the event never arrives and the callback does
    // not run.
    bool previewShownAtStart = true;
    engine::Subscription atStart = GameEvents::Receive<GameEvents::ActivityStart>().Subscribe(
        [&](const auto&) { previewShownAtStart = PreviewAt(kAnchor)->ActiveInHierarchy(); });
    Press(kStart);
    EXPECT_FALSE(previewShownAtStart);
    EXPECT_FALSE(Shown(kView));
    EXPECT_EQ(published.Types(), TypesOf<GameEvents::ActivityStart>());
    EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

TEST_F(SkinsMenuTest, BuyingTakesThePriceFromABalanceThatCoversItAndSelectsTheSkin) {
    struct Case {
        int balance;
        bool bought;
    };
    // The skin costs 400. A balance of 400 just covers it and ends at 0, while 399 is one coin
    // short and must change nothing.
    for (const Case& c : {Case{400, true}, Case{399, false}}) {
        SCOPED_TRACE(c.balance);
        store->SetInt("WalletBalance", c.balance);
        // A purchase in the first pass leaves this key at 2, so it goes back to revealed before
        // the second boot.
        store->SetInt("Skin_Aurora_2", 1);
        BootReturning();
        Open();
        Press(Entry(2));
        // Starts after the entry was pressed, leaving just the purchase in the record.
        PublishedRecords published;
        Press(kBuy);
        if (c.bought) {
            // The order is part of the check: the skin change is published before the wallet
            // events.
            EXPECT_EQ(published.Types(),
                      (TypesOf<GameEvents::PlayerSkinChanged, GameEvents::AddToWallet,
                               GameEvents::UpdatedWallet>()));
            EXPECT_EQ(store->GetInt("WalletBalance"), 0);
            EXPECT_EQ(store->GetInt("Skin_Aurora_2"), 2);
            EXPECT_EQ(store->GetInt("SelectedSkinIndex"), 2);
            EXPECT_TRUE(Shown(kStart));
            EXPECT_FALSE(Shown(kBuy));
            EXPECT_EQ(TextAt("SkinsScreen/View/Coins/Amount"), "0");
            EXPECT_EQ(LevelSkater(), "AuroraBlossom");
        } else {
            EXPECT_TRUE(published.Types().empty());
            EXPECT_EQ(store->GetInt("WalletBalance"), c.balance);
            EXPECT_EQ(store->GetInt("Skin_Aurora_2"), 1);
            EXPECT_TRUE(Shown(kBuy));
        }
    }
}

TEST_F(SkinsMenuTest, AShorterCharacterSwitchesTheSurplusEntryOffAndTheLongerOneReusesIt) {
    // One revealed skin is enough to tell Kai's list from leftover texts: its first entry must
    // read "Kai" and its second "Locked".
    store->SetInt("Skin_Kai_0", 1);
    BootReturning();
    Open();
    // The object pointers are kept so that the list can later be compared by identity, not just by
    // length.
    std::vector<engine::GameObject*> aurora = Entries(kList);
    ASSERT_EQ(aurora.size(), 4u);

    Press(kNext);
    ASSERT_EQ(Entries(kList).size(), 3u) << "Kai has three skins";
    // Entries leaves out what is switched off, while ChildCount includes it, hence 3 against 4.
    EXPECT_EQ(Object(kList)->GetTransform()->ChildCount(), 4) << "switched off, not destroyed";
    EXPECT_EQ(TextAt(Entry(0) + "/Name"), "Kai") << "a skin is named after its character";
    EXPECT_EQ(TextAt(Entry(1) + "/Name"), "Locked");
    EXPECT_EQ(PreviewName(), "Aurora") << "switching keeps the preview";

    Press(kPrevious);
    EXPECT_EQ(Entries(kList), aurora) << "the same entries, switched on again";
    EXPECT_EQ(TextAt(Entry(1) + "/Name"), "Locked");
    // Aurora is character 0, so one more step back wraps round to the end. None of Mira's skins is
    // revealed, so her first entry is locked.
    Press(kPrevious);
    EXPECT_EQ(Entries(kList).size(), 3u) << "before the first character comes the last (Mira)";
    EXPECT_EQ(TextAt(Entry(0) + "/Name"), "Locked");
}

}  // namespace
}  // namespace game::testing
