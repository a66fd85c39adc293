/*
 * Boots the game over catalogues with faulty entries and walks through the skins and tricks menus
 * by presses. Each test checks two things in turn: that a fault is logged with the catalogue and
 * entry it concerns, and that the menu still lists, selects and closes afterwards. Some faults are
 * reported at boot, others only when a menu opens or an entry is selected, so the log checks
 * follow the step that triggers them.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/core/ContentOverlay.h"
#include "tests/screens/MenusTest.h"

namespace game::testing {
namespace {

// The menus over catalogues with faults (tests/fixtures/BrokenCatalogues).
class MenusBadInputTest : public MenusTest {
  protected:
    // A fixture member, so the overlay is in place before a test body boots the game and the
    // catalogues are read.
    ContentOverlay content{"BrokenCatalogues"};
};

TEST_F(MenusBadInputTest, TheSkinsMenuNamesEachFaultyEntryAndStaysUsable) {
    constexpr const char* kList = "SkinsScreen/View/SkinsList/Holder";
    store->SetInt("Skin_Aurora_1", 1);
    store->SetInt("Skin_Aurora_2", 1);
    BootReturning();
    EXPECT_TRUE(
        log.Contains("SkinsConfig 'SkinsConfig': character 1 'Snow' has no skins in "
                     "availableSkins"));
    Press("Skins");
    EXPECT_TRUE(
        log.Contains("SkinsScreen: SkinsConfig 'SkinsConfig': skin 2 of Aurora has no icon"));
    // The skin without an icon keeps its place in the list, so the element numbers used below
    // still match the skin indexes.
    ASSERT_EQ(Entries(kList).size(), 3u);

    Press(std::string(kList) + "/SkinElement1");
    EXPECT_TRUE(
        log.Contains("SkinsScreen: cannot show skin 1 of Aurora: its template "
                     "'assets/Resources/Skaters/Lost.json' does not load"));
    // A template that does not load leaves the stage empty, yet the price is still filled in.
    EXPECT_EQ(PreviewAt("SkinsScreen/View/PreviewStage/Anchor"), nullptr);
    EXPECT_EQ(TextAt("SkinsScreen/View/BuyButton/Price"), "100");

    // Selecting a good skin after the broken one shows that the failed preview does not block
    // later ones.
    Press(std::string(kList) + "/SkinElement2");
    ASSERT_NE(PreviewAt("SkinsScreen/View/PreviewStage/Anchor"), nullptr);
    EXPECT_EQ(PreviewAt("SkinsScreen/View/PreviewStage/Anchor")->Name(), "AuroraBlossom");

    // Snow has no skins, so its list must be empty and not keep Aurora's entries; the next press
    // must still move on to a character with one skin.
    Press("SkinsScreen/View/Card/NextCharacter");
    EXPECT_TRUE(Entries(kList).empty()) << "Snow lists nothing";
    Press("SkinsScreen/View/Card/NextCharacter");
    EXPECT_EQ(Entries(kList).size(), 1u);
    Press("Back");
    EXPECT_TRUE(Shown("HomeScreen/View"));
}

TEST_F(MenusBadInputTest, TheTricksMenuNamesEachFaultyEntryAndStaysUsable) {
    constexpr const char* kList = "TricksScreen/View/TricksList/Viewport/Holder";
    store->SetInt("Trick_SpinCamel", 1);
    BootReturning();
    EXPECT_TRUE(log.Contains(
        "TricksConfig 'TricksConfig': availableTricks holds no Down trick; that move plays no "
        "trick"));
    Press("Tricks");
    EXPECT_TRUE(log.Contains(
        "TricksScreen: TricksConfig 'TricksConfig': trick 2 'Blank' has no unlockedIcon"));
    // The trick without an unlocked icon is still listed, and can be selected below.
    ASSERT_EQ(Entries(kList).size(), 3u);

    Press(std::string(kList) + "/TrickElement2");
    EXPECT_TRUE(Shown("TricksScreen/View/BuyButton"));
    EXPECT_EQ(TextAt("TricksScreen/View/BuyButton/Price"), "50");
    Press(std::string(kList) + "/TrickElement0");
    Press("Back");
    EXPECT_TRUE(Shown("HomeScreen/View"));
}

}  // namespace
}  // namespace game::testing
