/*
 * Exercises the tricks menu, where pressing an entry makes the preview skater perform and may
 * offer the trick for sale. Stored Trick_ keys give the state of a trick: 1 is revealed and 2 is
 * owned. The tests seed the store, boot, open the menu and then follow the animator's current
 * state next to the buttons and the wallet. Performing and offering are separate, so an owned
 * trick can play while another one stays on sale.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "core/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "tests/screens/MenusTest.h"

namespace game::testing {
namespace {

constexpr const char* kView = "TricksScreen/View";
constexpr const char* kAnchor = "TricksScreen/View/PreviewStage/Anchor";
constexpr const char* kList = "TricksScreen/View/TricksList/Viewport/Holder";
constexpr const char* kStart = "TricksScreen/View/StartButton";
constexpr const char* kBuy = "TricksScreen/View/BuyButton";
constexpr const char* kPrice = "TricksScreen/View/BuyButton/Price";

// Entry(3), for example, ends in "/TrickElement3", the entry of Camel Spin.
std::string Entry(int index) {
    return std::string(kList) + "/TrickElement" + std::to_string(index);
}

// The shipped tricks: 0 Scratch Spin, 1 Waltz Jump, 2 Sit Glide (owned from the start), 3 Camel
// Spin (300 coins), 4 Toe Loop, ...
class TricksMenuTest : public MenusTest {
  protected:
    void Open() {
        Press("Tricks");
        ASSERT_TRUE(Shown(kView));
    }
    // Gives null when there is no preview or the preview has no Player, so callers that may run
    // without a skater have to check.
    engine::Animator* Skater() {
        engine::GameObject* preview = PreviewAt(kAnchor);
        Player* player = preview ? preview->GetComponent<Player>() : nullptr;
        return player ? player->Anim() : nullptr;
    }
    std::string Performing() {
        engine::Animator* animator = Skater();
        return animator ? animator->CurrentStateName() : "<no skater>";
    }
};

TEST_F(TricksMenuTest, EachOpeningShowsAFreshSkaterOfTheSelectedSkinAndListsEveryTrick) {
    store->SetInt("Skin_Aurora_1", 2);
    // Selecting a skin other than the starting one shows that the preview follows the stored
    // selection and not a default.
    store->SetInt("SelectedSkinIndex", 1);
    BootReturning();
    Open();
    engine::GameObject* preview = PreviewAt(kAnchor);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Name(), "AuroraMidnight");
    EXPECT_EQ(preview->Layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(Performing(), "IdleMenu");
    EXPECT_TRUE(Skater()->GetBool("TrickMenu"));
    EXPECT_EQ(TextAt("TricksScreen/View/Card/SkinName"), "Aurora");
    EXPECT_EQ(TextAt("TricksScreen/View/Card/SkinDescription"),
              "Midnight-blue dress for the late show");
    EXPECT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown(kBuy));
    ASSERT_EQ(Entries(kList).size(), 12u);
    // These four cover both kinds of label: three tricks owned from the start and the first one
    // still locked.
    const std::vector<std::string> labels{"Scratch Spin", "Waltz Jump", "Sit Glide", "Locked"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextAt(Entry(i) + "/Name"), labels[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(Object(Entry(3) + "/Icon")->GetComponent<engine::Image>()->Sprite(),
              "Sprites/Tricks/Locked");

    // The id is saved because reopening replaces the skater; the preview pointer must not be used
    // after that.
    const std::uint64_t first = preview->InstanceId();
    Press("Back");
    Press("Tricks");
    // Checked before the id, since with two skaters on the stage it would be unclear which one
    // PreviewAt returns.
    ASSERT_EQ(Object(kAnchor)->GetTransform()->ChildCount(), 1) << "the old skater is gone";
    EXPECT_NE(PreviewAt(kAnchor)->InstanceId(), first);
    EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

TEST_F(TricksMenuTest, RevealedTricksPerformAndOnlyOneNotOwnedIsOfferedForSale) {
    store->SetInt("Trick_SpinCamel", 1);
    // Exactly the price of Camel Spin, so buying it must leave 0. Trick 4 gets no key and stays
    // locked.
    store->SetInt("WalletBalance", 300);
    BootReturning();
    Open();

    Press(Entry(4));
    EXPECT_EQ(Performing(), "IdleMenu") << "a locked entry does nothing, not even a trick";
    EXPECT_FALSE(Shown(kBuy));

    Press(Entry(3));
    EXPECT_EQ(Performing(), "Camel Spin");
    EXPECT_EQ(TextAt(kPrice), "300");
    EXPECT_TRUE(Shown(kBuy));
    EXPECT_FALSE(Shown(kStart));
    // One second is long enough for the trick to finish and the animator to settle.
    StepSeconds(1.0f);
    EXPECT_EQ(Performing(), "IdleMenu") << "a trick ends in the menu's idle, not in skating";

    // An owned trick performs and leaves the offer as it was.
    Press(Entry(0));
    EXPECT_EQ(Performing(), "Scratch Spin");
    EXPECT_TRUE(Shown(kBuy));
    EXPECT_FALSE(Shown(kStart));
    EXPECT_EQ(TextAt(kPrice), "300");

    PublishedRecords published;
    Press(kBuy);
    // Buying a trick touches just the wallet; no skin change is published here, unlike a purchase
    // in the skins menu.
    EXPECT_EQ(published.Types(), (TypesOf<GameEvents::AddToWallet, GameEvents::UpdatedWallet>()));
    EXPECT_EQ(store->GetInt("WalletBalance"), 0);
    EXPECT_EQ(store->GetInt("Trick_SpinCamel"), 2);
    // The trick is now available to the game as well as to the menu: the starting spin comes
    // first, then the bought one.
    EXPECT_EQ(GameSystem::PrefsManager::GetAvailableAnims(AnimType::Spin),
              (std::vector<std::string>{"SpinScratch", "SpinCamel"}));
    EXPECT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown(kBuy));

    // Bought: the entry keeps its name and picture, and a press only performs.
    EXPECT_EQ(TextAt(Entry(3) + "/Name"), "Camel Spin");
    EXPECT_EQ(Object(Entry(3) + "/Icon")->GetComponent<engine::Image>()->Sprite(),
              "Sprites/Tricks/SpinCamel");
    // Lets a running trick end first, so that the state read below comes from the new press.
    StepSeconds(1.0f);
    Press(Entry(3));
    EXPECT_EQ(Performing(), "Camel Spin");
    EXPECT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown(kBuy));
}

}  // namespace
}  // namespace game::testing
