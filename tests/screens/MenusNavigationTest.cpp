#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/kits/AdMediation.h"
#include "tests/screens/MenusTest.h"

namespace game::testing {
namespace {

using Views = std::set<std::string>;

// Every screen of the game, reached from the home screen and left again by presses alone. The
// onboarding overlay and the top bar stay shown throughout.
class MenusNavigationTest : public MenusTest {
  protected:
    // The screens whose view is shown, the overlay and the top bar left out.
    Views Visible() {
        Views shown;
        for (engine::Transform* screen : world.Find("Canvas")->GetTransform()->Children()) {
            const std::string name = screen->GetGameObject()->Name();
            engine::Transform* view = screen->Find("View");
            if (view && view->GetGameObject()->ActiveInHierarchy() && name != "TopBar" &&
                name != "OnboardingScreen") {
                shown.insert(name);
            }
        }
        return shown;
    }
    void Step(const std::string& control, const Views& expected) {
        SCOPED_TRACE(control);
        ASSERT_NO_FATAL_FAILURE(Press(control));
        EXPECT_EQ(Visible(), expected);
        EXPECT_TRUE(Shown("TopBar/View"));
        EXPECT_TRUE(Shown("OnboardingScreen/View"));
    }
};

TEST_F(MenusNavigationTest, EveryScreenOpensFromHomeAndLeadsBack) {
    engine::AdBehaviour noInterstitials;
    noInterstitials.failToLoad = true;
    world.Service<engine::AdMediation>().SetBehaviour(engine::AdFormat::Interstitial,
                                                      noInterstitials);
    store->SetInt("ShowCoinAd", 1);
    store->SetInt("TrackLevelIndex", 1);
    store->SetFloat("SkinUnlockProgress", 0.75f);
    BootReturning();
    const Views home{"HomeScreen"};
    ASSERT_EQ(Visible(), home);

    Step("Skins", {"SkinsScreen"});
    Step("Back", home);
    Step("Tricks", {"TricksScreen"});
    Step("Back", home);
    Step("Rankings", {"HomeScreen", "LeaderboardScreen"});
    Step("Continue", home);
    Step("Settings", {"HomeScreen", "SettingsScreen"});
    Step("Close", home);

    Step("Play", {"GameScreen"});
    ASSERT_NO_FATAL_FAILURE(PlayToEndScreen());
    StepSeconds(1.2f);  // the end screen's bar fills and announces the unlock
    EXPECT_EQ(Visible(), (Views{"EndScreen", "UnlockScreen"}));
    Step("Unlock", {"EndScreen"});
    Step("No thanks", {"EndScreen", "LeaderboardScreen"});
    Step("Continue", {"EndScreen"});  // until the next level's scene replaces it
    world.Step(kFrame);
    EXPECT_EQ(Visible(), home);
}

}  // namespace
}  // namespace game::testing
