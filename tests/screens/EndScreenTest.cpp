/*
 * Plays whole levels from home to the end screen and checks what the player gets there: the claim
 * through a rewarded video, the multiplier and the progress bar towards the next unlock. PlayLevel
 * writes the store, boots the scene and lets the bot play. Advert behaviour and unlock progress
 * therefore have to be set before it is called. Two parameterised suites run the same steps over
 * tables of advert outcomes and unlock states.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ConfigLibrary.h"
#include "core/GameEvents.h"
#include "core/Wallet.h"
#include "engine/kits/AdBehaviour.h"
#include "engine/kits/AdFormat.h"
#include "engine/kits/AdMediation.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "progression/SkinsConfig.h"
#include "tests/screens/GameScreensTest.h"

namespace game::testing {
namespace {

constexpr const char* kBoard = "LeaderboardScreen/View";
constexpr const char* kFill = "EndScreen/View/Card/Slider/Bar/Fill";

// A returning player on the level after `levelsCompleted`, played from home to its end
// screen. The interstitial at the screen's opening is left out unless a test wants it.
class EndScreenTest : public GameScreensTest {
  protected:
    // A failed ASSERT in a helper ends that helper only, which is why the tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE. With press false the bot makes no moves and the level is played
    // without them.
    void PlayLevel(int levelsCompleted, bool press = true) {
        store->SetInt("LevelsCleared", levelsCompleted);
        store->SetInt("TrackLevelIndex", 1);
        store->SetInt("ShowCoinAd", levelsCompleted > 0 ? 1 : 0);
        Boot();
        StepSeconds(1.0f);  // the adverts load
        Press("Play");
        PlayToEndScreen(press);
    }
    void SetAdverts(engine::AdFormat format, std::function<void(engine::AdBehaviour&)> change) {
        auto& mediation = world.Service<engine::AdMediation>();
        // The behaviour is changed on a copy and handed back, so settings that the change does not
        // touch keep their values.
        engine::AdBehaviour behaviour = mediation.Behaviour(format);
        change(behaviour);
        mediation.SetBehaviour(format, behaviour);
    }
    void WithoutInterstitials() {
        SetAdverts(engine::AdFormat::Interstitial, [](auto& b) { b.failToLoad = true; });
    }
    // std::stoi throws when the text has no leading number, so a missing label, which TextAt
    // reports as words, ends the test here.
    int Number(std::string_view path) { return std::stoi(TextAt(path)); }
    std::int64_t Balance() { return Wallet::Instance()->Balance(); }
    float Fill() { return Object(kFill)->GetComponent<engine::Image>()->FillAmount(); }
};

// One outcome of the rewarded video: how to bring it about, and what the claim should then give.
// The behaviour string also becomes the end of the test's name.
struct VideoCase {
    const char* behaviour;
    std::function<void(engine::AdBehaviour&)> set;
    bool rewarded;
    // Whether the claim takes presses again once the video is over or failed.
    bool claimAgain;
};

class EndScreenVideoTest : public EndScreenTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(EndScreenVideoTest, AClaimThroughTheVideoNeverCostsTheLevelsCoinsNorStrandsThePlayer) {
    const VideoCase& c = GetParam();
    WithoutInterstitials();
    SetAdverts(engine::AdFormat::Rewarded, c.set);
    RecordNames records;
    ASSERT_NO_FATAL_FAILURE(PlayLevel(2));
    const std::int64_t before = Balance();
    const int reward = Number("EndScreen/View/Card/Reward/Reward");
    ASSERT_GT(reward, 0);

    Press("Claim");
    // Long enough for the video to play to its end or fail. The time scale must then be back at 1,
    // or the game would stay slowed or halted.
    StepSeconds(3.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Balance(), before + (c.rewarded ? reward : 0));
    if (c.rewarded) {
        EXPECT_TRUE(Shown(kBoard));
    } else {
        // Refusal really presses Claim, so where claimAgain is true this line also starts another
        // claim, and No thanks must still work after it.
        EXPECT_EQ(Refusal("Claim").empty(), c.claimAgain) << Refusal("Claim");
        Press("No thanks");
    }
    Press("Continue");
    EXPECT_TRUE(records.Seen("ActivityComplete")) << "the level ends either way";
    // The reload happens at the start of the next frame. Only after this step does the comparison
    // cover a wallet that went through it.
    world.Step(kFrame);
    EXPECT_EQ(store->GetInt("WalletBalance"), Balance()) << "nothing is lost on the reload";
}

// The 600-second load outlasts the level, which may take at most 180 seconds, so that video is
// never ready. A video closed early did play, and unlike the two failures it leaves no second
// claim.
INSTANTIATE_TEST_SUITE_P(
    Adverts, EndScreenVideoTest,
    ::testing::Values(
        VideoCase{"Ready", [](auto&) {}, true, false},
        VideoCase{"SlowToLoad", [](auto& b) { b.loadSeconds = 600.0f; }, false, true},
        VideoCase{"FailingToShow", [](auto& b) { b.failToDisplay = true; }, false, true},
        VideoCase{"ClosedBeforeTheReward", [](auto& b) { b.grantReward = false; }, false, false}),
    [](const auto& info) { return std::string(info.param.behaviour); });

TEST_F(EndScreenTest, NoMultiplierPointsGiveX1AndTheLevelsCoinsAgain) {
    WithoutInterstitials();
    ASSERT_NO_FATAL_FAILURE(PlayLevel(3, false));
    EXPECT_EQ(TextAt("EndScreen/View/Card/Reward/Multiplier/Label"), "X1");
    // At X1 the reward equals the score, so the two labels must read the same.
    EXPECT_EQ(TextAt("EndScreen/View/Card/Reward/Reward"),
              TextAt("EndScreen/View/Card/ScoreObjects/Score"));
}

// A starting state of the unlock progress and what the bar should show a quarter of a second and a
// full second later.
struct UnlockCase {
    const char* name;
    bool skinNext;
    float storedBefore;
    bool everySkinAvailable;
    float midway;
    float end;
    std::vector<std::string> unlocks;
    bool nextIsSkin;
};

class EndScreenUnlockTest : public EndScreenTest,
                            public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(EndScreenUnlockTest, TheBarGrowsToTheProgressAndAFullOneAnnouncesTheNextUnlock) {
    const UnlockCase& c = GetParam();
    WithoutInterstitials();
    store->SetFloat("SkinUnlockProgress", c.storedBefore);
    // 0 stands for a skin as the next unlock and 1 for the other kind.
    store->SetInt("NextUnlock", c.skinNext ? 0 : 1);
    if (c.everySkinAvailable) {
        // The catalogue's keys, as the unlock screen would have left them.
        Boot();
        // The catalogue can be reached only in a booted scene, so this case boots once here and
        // again in PlayLevel, which reads the stored keys.
        ConfigLibrary::GetConfigByType<SkinsConfig>()->AllSkinsAvailable();
    }
    RecordNames records;
    ASSERT_NO_FATAL_FAILURE(PlayLevel(2));
    StepSeconds(0.25f);
    // The tolerance allows for the bar moving in whole frames.
    EXPECT_NEAR(Fill(), c.midway, 0.03f);
    StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(Fill(), c.end);
    EXPECT_EQ(records.Only({"NewUnlock"}), c.unlocks);
    EXPECT_EQ(store->GetInt("NextUnlock") == 0, c.nextIsSkin);
}

// The bar grows from empty, not from the stored progress: in Full it passes 0.5 on its way to 1,
// where a start at 0.75 would give 0.875. Full also turns the next unlock over to a skin. With
// nothing left the bar is full at once, announces nothing and keeps its kind.
INSTANTIATE_TEST_SUITE_P(
    Progress, EndScreenUnlockTest,
    ::testing::Values(UnlockCase{"AQuarter", false, 0.0f, false, 0.125f, 0.25f, {}, false},
                      UnlockCase{"Full", false, 0.75f, false, 0.5f, 1.0f, {"NewUnlock"}, true},
                      UnlockCase{"NothingLeftToUnlock", true, 0.75f, true, 1.0f, 1.0f, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
