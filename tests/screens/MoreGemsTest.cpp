/*
 * Checks the button that pays out gems in the skins and tricks menus: the first payout is free,
 * and a later one depends on how a rewarded video goes. Each Case pairs a menu with a video
 * outcome; the test sets that outcome on the ad service, presses the button twice and compares
 * wallet, time scale, button state and logged events. The last test uses both menus in one run to
 * show that they share the free payout.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/kits/AdKit.h"
#include "engine/kits/AdMediation.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "tests/screens/MenusTest.h"

namespace game::testing {
namespace {

// How the rewarded video of the second payout goes.
struct Video {
    const char* what;
    bool failToLoad = false;
    bool failToDisplay = false;
    bool closedEarly = false;
    // The expected result, not a setting: it is never passed to the ad service, only compared with
    // the balance and the events.
    bool pays = false;
};

struct Menu {
    const char* button;
    const char* screen;
    const char* placement;
};

struct Case {
    Menu menu;
    Video video;
};

// gtest accepts only letters, digits and underscores in a parameter name, so the spaces go: Skins
// with "closed early" becomes Skins_closedearly.
std::string Describe(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.menu.button) + "_" + info.param.video.what;
    std::erase(name, ' ');
    return name;
}

// MenusTest is not parameterised itself, so the parameter interface is mixed in beside it.
class MoreGemsTest : public MenusTest, public ::testing::WithParamInterface<Case> {
  protected:
    int Balance() { return store->GetInt("WalletBalance"); }
    std::string MoreGems() { return std::string(GetParam().menu.screen) + "/View/MoreGemsButton"; }
    bool Pressable() { return Object(MoreGems())->GetComponent<engine::Button>()->Interactable(); }
    std::vector<engine::KitAnalyticsEvent> analytics;
};

TEST_P(MoreGemsTest, TheFirstPayoutIsFreeAndEveryLaterOneNeedsAWatchedVideo) {
    const Menu& menu = GetParam().menu;
    const Video& video = GetParam().video;
    auto& ads = world.Service<engine::AdMediation>();
    engine::AdBehaviour behaviour;
    behaviour.failToLoad = video.failToLoad;
    behaviour.failToDisplay = video.failToDisplay;
    // Set before booting, because the first video is already loaded in the second after the boot.
    ads.SetBehaviour(engine::AdFormat::Rewarded, behaviour);
    engine::Subscription logged = world.Service<engine::AdKit>().OnEventLogged().Subscribe(
        [this](const engine::KitAnalyticsEvent& event) {
            // The two prefixes let the start and end events through and keep any other
            // rewarded_video event out of the comparison.
            if (event.name.starts_with("rewarded_video_st") ||
                event.name.starts_with("rewarded_video_en")) {
                analytics.push_back(event);
            }
        });
    store->SetInt("WalletBalance", 20);
    BootReturning();
    StepSeconds(1.0f);  // the kit loads its first video
    Press(menu.button);

    Press(MoreGems());
    // One payout is 500: 20 becomes 520, and a second one that is paid makes 1020.
    EXPECT_EQ(Balance(), 520) << "the first payout of an installation needs no video";
    EXPECT_FALSE(ads.IsShowingAd());
    EXPECT_EQ(store->GetInt("ShowGemAd"), 1);
    EXPECT_TRUE(Shown(MoreGems() + "/AdIcon"));
    EXPECT_TRUE(Pressable());

    Press(MoreGems());
    // The press alone pays nothing, whatever becomes of the video.
    EXPECT_EQ(Balance(), 520);
    // Closing early still counts as showing: that video opens and is cut short later.
    const bool shows = !video.failToLoad && !video.failToDisplay;
    EXPECT_EQ(ads.IsShowingAd(), shows);
    if (shows) {
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the game stands still under the video";
        EXPECT_FALSE(Pressable()) << "one video at a time";
        StepSeconds(0.5f);
        // Closed after half a second, before the video has run long enough to pay.
        if (video.closedEarly) {
            ads.CloseShowingAd();
        }
        // The video has to get to its end although the time scale is 0; the watched case gets 2.5
        // s in all.
        StepSeconds(2.0f);
    }
    EXPECT_FALSE(ads.IsShowingAd());
    EXPECT_EQ(Balance(), video.pays ? 1020 : 520);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Pressable());

    // The free payout logs an end without a start, so the list opens with an end. The second press
    // logs a start even when no video appears, and only a paid video adds the last end.
    std::vector<std::string> expected{"rewarded_video_end", "rewarded_video_start"};
    if (video.pays) {
        expected.push_back("rewarded_video_end");
    }
    // Must be fatal, because the loop below indexes analytics by the expected length.
    ASSERT_EQ(analytics.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(analytics[i].name, expected[i]);
        // Index 1 is the only start event; the parameter that carries the placement is named after
        // the kind of event.
        const char* key = i == 1 ? "RV Start" : "RV End";
        ASSERT_NE(analytics[i].parameters.Find(key), nullptr) << key;
        EXPECT_EQ(analytics[i].parameters.Find(key)->ToText(), menu.placement);
    }
}

const Menu kSkins{"Skins", "SkinsScreen", "MoreGems_Skins"};
const Menu kTricks{"Tricks", "TricksScreen", "MoreGems_Tricks"};

// Each menu meets each of the four outcomes, since the menus differ in screen and placement but
// must pay by the same rule.
INSTANTIATE_TEST_SUITE_P(
    EveryAdvertOutcome, MoreGemsTest,
    ::testing::Values(Case{kSkins, {.what = "watched", .pays = true}},
                      Case{kSkins, {.what = "closed early", .closedEarly = true}},
                      Case{kSkins, {.what = "display fails", .failToDisplay = true}},
                      Case{kSkins, {.what = "never loads", .failToLoad = true}},
                      Case{kTricks, {.what = "watched", .pays = true}},
                      Case{kTricks, {.what = "closed early", .closedEarly = true}},
                      Case{kTricks, {.what = "display fails", .failToDisplay = true}},
                      Case{kTricks, {.what = "never loads", .failToLoad = true}}),
    Describe);

// One free payout per installation, whichever menu takes it.
TEST_F(MenusTest, TheFreePayoutIsSharedByBothMenus) {
    BootReturning();
    StepSeconds(1.0f);
    Press("Skins");
    Press("SkinsScreen/View/MoreGemsButton");
    // The wallet starts empty here, so the free payout alone makes 500.
    EXPECT_EQ(store->GetInt("WalletBalance"), 500);
    Press("Back");
    Press("Tricks");
    EXPECT_TRUE(Shown("TricksScreen/View/MoreGemsButton/AdIcon"));
    Press("TricksScreen/View/MoreGemsButton");
    EXPECT_TRUE(world.Service<engine::AdMediation>().IsShowingAd());
    // The tricks menu opens a video instead of paying, so the balance stays put while the video is
    // showing.
    EXPECT_EQ(store->GetInt("WalletBalance"), 500);
}

}  // namespace
}  // namespace game::testing
