/*
 * Checks the ad kit end to end over the ad mediation service, in a world that moves only when a
 * test steps it. KitStage sets the advert behaviour, initialises the SDK and runs one frame, which
 * starts the kit's first loads at 0.125 s; a test then steps until an advert is ready and asks for
 * a show. Callbacks and notifications write text stamped with unscaled time, so one comparison
 * covers which events came, in what order and when.
 */
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/kits/AdKit.h"
#include "engine/kits/AdMediation.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/render/Application.h"

namespace engine {
namespace {

// An eighth of a second is exact in binary, so stamps add up without rounding and can be compared
// as text, such as 3.125.
constexpr float kFrame = 0.125f;

// A world with the ad kit started through the ad mediation SDK, as the game has it.
struct KitStage {
    // The behaviour has to be in place before the SDK starts, because the kit begins to load by
    // itself once initialisation completes in this first frame. The clock stands at 0.125 when the
    // constructor returns.
    explicit KitStage(AdFormat format = AdFormat::Interstitial, const AdBehaviour& behaviour = {}) {
        mediation.SetBehaviour(format, behaviour);
        mediation.InitializeSdk();
        world.Step(kFrame);
    }

    // Rounds up to whole frames: 0.875 gives seven steps and takes a new stage from 0.125 to 1,
    // and zero gives none.
    void StepSeconds(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += kFrame) {
            world.Step(kFrame);
        }
    }

    World world;
    AdMediation& mediation = world.Service<AdMediation>();
    AdKit& kit = world.Service<AdKit>();
};

// A request whose callbacks stop and restart the game clock as the screens do, and record
// what happened with the real time and the time scale at that moment.
AdShowRequest RecordingRequest(World& world, std::vector<std::string>& calls) {
    // Each callback keeps its own copy of note, but the copies refer to the caller's world and
    // vector, so both must outlive the show.
    auto note = [&world, &calls](const std::string& what) {
        calls.push_back(fmt::format("{}@{}", what, world.GetClock().unscaledTime));
    };
    AdShowRequest request;
    request.placement = "EndLevel";
    // With the game clock stopped here, a hidden call two seconds later shows that the advert runs
    // on unscaled time.
    request.onDisplayed = [note] {
        Time::SetTimeScale(0.0f);
        note("displayed");
    };
    request.onHidden = [note] {
        Time::SetTimeScale(1.0f);
        note("hidden");
    };
    request.onFailedToDisplay = [note](const AdError& error) {
        Time::SetTimeScale(1.0f);
        note("failed: " + error.message);
    };
    request.onRewardReceived = [note](const AdReward& reward) {
        note(fmt::format("reward {} {}", reward.amount, reward.label));
    };
    return request;
}

TEST(AdKit, ShowRequestsCallBackForEveryBehaviour) {
    struct Case {
        const char* name;
        AdFormat format;
        AdBehaviour behaviour;
        std::vector<std::string> expected;
    };
    // The kit loads when the SDK is initialised at 0.125; the show is asked for at 1.
    const Case cases[] = {
        {"interstitial", AdFormat::Interstitial, {}, {"displayed@1", "hidden@3"}},
        {"rewarded", AdFormat::Rewarded, {}, {"displayed@1", "reward 1 coins@3", "hidden@3"}},
        {"rewarded without reward",
         AdFormat::Rewarded,
         AdBehaviour{.grantReward = false},
         {"displayed@1", "hidden@3"}},
        {"long show",
         AdFormat::Interstitial,
         AdBehaviour{.showSeconds = 5.0f},
         {"displayed@1", "hidden@6"}},
        {"display fails",
         AdFormat::Rewarded,
         AdBehaviour{.failToDisplay = true},
         {"failed: The advert failed to display@1"}},
        {"never loaded",
         AdFormat::Rewarded,
         AdBehaviour{.failToLoad = true},
         {"failed: No advert is ready@1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        KitStage stage(test.format, test.behaviour);
        stage.StepSeconds(0.875f);
        std::vector<std::string> calls;
        AdShowRequest request = RecordingRequest(stage.world, calls);
        test.format == AdFormat::Rewarded ? stage.kit.ShowRewardedVideo(std::move(request))
                                          : stage.kit.ShowInterstitial(std::move(request));
        // Runs to 7. The longest show hides at 6, which leaves a full second for the next load of
        // half a second before readiness is checked.
        stage.StepSeconds(6.0f);
        EXPECT_EQ(calls, test.expected);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_FALSE(stage.mediation.IsShowingAd());
        const bool ready = test.format == AdFormat::Rewarded ? stage.kit.IsRewardedVideoReady()
                                                             : stage.kit.IsInterstitialReady();
        EXPECT_EQ(ready, !test.behaviour.failToLoad) << "the kit loads the next advert";
    }
}

TEST(AdKit, ShowWhileAnotherIsOnScreenFailsAndLeavesItRunning) {
    KitStage stage;
    stage.StepSeconds(1.0f);
    std::vector<std::string> first;
    std::vector<std::string> second;
    stage.kit.ShowInterstitial(RecordingRequest(stage.world, first));
    // The refusal is stamped 1.125, the same as the first advert's display, so it has to come
    // before the next frame. The first advert still hides after its full two seconds.
    stage.kit.ShowRewardedVideo(RecordingRequest(stage.world, second));
    stage.StepSeconds(3.0f);
    EXPECT_EQ(first, (std::vector<std::string>{"displayed@1.125", "hidden@3.125"}));
    EXPECT_EQ(second, std::vector<std::string>{"failed: Another advert is showing@1.125"});
}

TEST(AdKit, FailedLoadsAreNotifiedAndRetriedEveryThreeSeconds) {
    KitStage stage(AdFormat::Rewarded, {.failToLoad = true});
    std::vector<std::string> failures;
    auto subscription = stage.kit.OnLoadFailed().Subscribe([&](const AdError& error) {
        failures.push_back(fmt::format("{} {}@{}", error.adUnitId, error.message,
                                       stage.world.GetClock().unscaledTime));
    });
    // Ends at 8.125. A fourth failure would come at 7.625 + 3 + 0.5 = 11.125, so exactly three are
    // expected.
    stage.StepSeconds(8.0f);
    const std::string unit = stage.kit.AdUnits().rewarded;
    // Each attempt takes the load time of 0.5 s, then waits 3 s.
    EXPECT_EQ(failures, (std::vector<std::string>{unit + " No fill@0.625", unit + " No fill@4.125",
                                                  unit + " No fill@7.625"}));
}

TEST(AdKit, LogsItsAnalyticsToTheHooks) {
    KitStage stage(AdFormat::Rewarded);
    std::vector<KitAnalyticsEvent> logged;
    std::vector<KitAnalyticsEvent> acquisition;
    auto events = stage.kit.OnEventLogged().Subscribe(
        [&](const KitAnalyticsEvent& event) { logged.push_back(event); });
    auto acquisitions = stage.kit.OnUserAcquisitionEvent().Subscribe(
        [&](const KitAnalyticsEvent& event) { acquisition.push_back(event); });
    stage.StepSeconds(1.0f);

    AdShowRequest request;
    request.placement = "SkinUnlock";
    request.eventParameters = {{"Character", 2}, {"Skin", 1}};
    request.level = 4;
    stage.kit.TrackRewardedVideoStart({{"RV Start", "SkinUnlock"}, {"Character", 2}});
    stage.kit.ShowRewardedVideo(request, 9);
    stage.kit.TrackRewardedVideoEnd({{"RV End", "SkinUnlock"}});

    // No frame is run after the three calls, so the events must be raised inside them. The
    // assertion also stops the test before the indexing below if one is missing.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].name, AdKit::kRewardedVideoStartEvent);
    EXPECT_EQ(logged[0].parameters,
              (EventParameters{{"RV Start", "SkinUnlock"}, {"Character", 2}}));
    EXPECT_EQ(logged[1].name, AdKit::kRewardedVideoDisplayedEvent);
    EXPECT_EQ(
        logged[1].parameters,
        (EventParameters{{"Character", 2}, {"Skin", 1}, {"placement", "SkinUnlock"}, {"level", 9}}))
        << "a level argument of 0 or more replaces the request's";
    EXPECT_EQ(logged[2].name, AdKit::kRewardedVideoEndEvent);
    // Revenue is reported on its own stream as the advert is displayed, not when it ends: the show
    // is still running here.
    ASSERT_EQ(acquisition.size(), 1u);
    EXPECT_EQ(acquisition[0].name, AdKit::kAdRevenueEvent);
    EXPECT_EQ(acquisition[0].parameters, (EventParameters{{"ad_unit", stage.kit.AdUnits().rewarded},
                                                          {"format", "rewarded"},
                                                          {"placement", "SkinUnlock"},
                                                          {"revenue", 0.01}}));
}

TEST(AdKit, TakesTheAdUnitsOfTheRunningPlatform) {
    struct Case {
        RuntimePlatform platform;
        const char* banner;
    };
    for (const Case& test : {Case{RuntimePlatform::Android, "android-banner-0000"},
                             Case{RuntimePlatform::LinuxPlayer, "android-banner-0000"},
                             Case{RuntimePlatform::IPhonePlayer, "ios-banner-0000"}}) {
        KitStage stage;
        // Set after the stage is built, so the kit has to look the unit up when the banner is
        // created and cannot fix it at construction. The Linux player takes the Android units.
        Application::SetPlatform(test.platform);
        stage.kit.CreateBanner(BannerPosition::BottomCenter);
        stage.kit.ShowBanner();
        EXPECT_TRUE(stage.kit.IsBannerVisible());
        ASSERT_EQ(stage.mediation.Banners().size(), 1u);
        EXPECT_EQ(stage.mediation.Banners()[0].adUnitId, test.banner);
        stage.kit.HideBanner();
        EXPECT_FALSE(stage.kit.IsBannerVisible());
    }
}

TEST(AdKit, RaisesItsInitialisedNotificationAfterTheSdk) {
    World world;
    auto& kit = world.Service<AdKit>();
    bool notified = false;
    // Records the kit's own state at the moment of the call, so a notification sent before the kit
    // counts as initialised would leave this false.
    auto subscription = kit.OnInitialized().Subscribe(
        [&](const AdSdkInitialized&) { notified = kit.IsInitialized(); });
    world.Service<AdMediation>().InitializeSdk();
    world.Step(kFrame);
    EXPECT_TRUE(notified);
}

TEST(AdKit, WorldsOnSeparateThreadsKeepTheirOwnAdverts) {
    auto play = [](bool failToLoad, bool& ready) {
        KitStage stage(AdFormat::Rewarded, {.failToLoad = failToLoad});
        stage.StepSeconds(1.0f);
        ready = stage.kit.IsRewardedVideoReady();
    };
    // Both start at the opposite of the expected value, so a thread that wrote nothing would fail
    // the test. std::ref is needed below because std::thread copies its arguments, and the joins
    // must come before the reads.
    bool failingReady = true;
    bool workingReady = false;
    std::thread failing(play, true, std::ref(failingReady));
    std::thread working(play, false, std::ref(workingReady));
    failing.join();
    working.join();
    EXPECT_FALSE(failingReady);
    EXPECT_TRUE(workingReady);
}

}  // namespace
}  // namespace engine
