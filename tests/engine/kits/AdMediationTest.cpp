/*
 * Pins down the ad mediation service on its own, from start-up through loads, shows and refusals
 * to banners and remote variables. AdStage holds a world with the SDK initialised at 0.125 s and a
 * NotificationLog that turns what both full-screen formats report into stamped text; a test loads
 * an advert, steps until it is ready, shows it and compares the log. Refused calls land in the
 * same log before another frame runs. The stage stops game time, so an advert that runs to its end
 * must be counting unscaled time.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/kits/AdMediation.h"
#include "engine/kits/KitSettings.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine {
namespace {

// A power of two, so unscaled time adds up exactly.
constexpr float kFrame = 0.125f;
// Both formats load under this one id, so readiness has to be kept per format and not just per
// unit.
const std::string kUnit = "unit-1";

// Every notification of both formats as "what@time" or "what: detail@time".
class NotificationLog {
  public:
    // The callbacks capture this, so the log must stay at the address where it was built. Entries
    // do not name the format: a load of each reads as two equal "loaded" lines.
    NotificationLog(World& world, const AdMediation& ads) : world_(world) {
        for (const AdNotifications* notifications : {&ads.Interstitials(), &ads.RewardedAds()}) {
            Watch(notifications->Loaded(), "loaded");
            Watch(notifications->Displayed(), "displayed");
            Watch(notifications->Clicked(), "clicked");
            Watch(notifications->Hidden(), "hidden");
            subscriptions_.push_back(notifications->LoadFailed().Subscribe(
                [this](const AdError& error) { Add("load failed: " + error.message); }));
            subscriptions_.push_back(notifications->DisplayFailed().Subscribe(
                [this](const AdError& error) { Add("display failed: " + error.message); }));
            subscriptions_.push_back(
                notifications->RewardReceived().Subscribe([this](const AdRewardReceived& reward) {
                    Add(fmt::format("reward {} {}", reward.reward.amount, reward.reward.label));
                }));
        }
    }

    const std::vector<std::string>& Entries() const { return entries_; }

  private:
    void Watch(Observable<AdInfo> stream, std::string what) {
        subscriptions_.push_back(stream.Subscribe([this, what](const AdInfo&) { Add(what); }));
    }
    void Add(const std::string& what) {
        entries_.push_back(fmt::format("{}@{}", what, world_.GetClock().unscaledTime));
    }

    World& world_;
    std::vector<Subscription> subscriptions_;
    std::vector<std::string> entries_;
};

// A world whose ad mediation SDK is initialised, with the game clock stopped as during an
// advert: the adverts must run on unscaled time regardless.
class AdStage {
  public:
    // The log member has subscribed by the time this body runs, so it sees all that follows. The
    // scale drops to zero before the first frame, which keeps game time at exactly 0; that frame
    // then completes the initialisation.
    explicit AdStage(AdFormat format = AdFormat::Interstitial, const AdBehaviour& behaviour = {}) {
        Time::SetTimeScale(0.0f);
        ads.SetBehaviour(format, behaviour);
        ads.InitializeSdk();
        world.Step(kFrame);
    }

    void Load(AdFormat format) {
        format == AdFormat::Rewarded ? ads.LoadRewardedAd(kUnit) : ads.LoadInterstitial(kUnit);
    }
    bool IsReady(AdFormat format) const {
        return format == AdFormat::Rewarded ? ads.IsRewardedAdReady(kUnit)
                                            : ads.IsInterstitialReady(kUnit);
    }
    void Show(AdFormat format) {
        format == AdFormat::Rewarded ? ads.ShowRewardedAd(kUnit, "Spot")
                                     : ads.ShowInterstitial(kUnit, "Spot");
    }
    void StepSeconds(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += kFrame) {
            world.Step(kFrame);
        }
    }

    // Order matters: ads and log are initialised from the world, and log, being last, is destroyed
    // before the world it refers to.
    World world;
    AdMediation& ads = world.Service<AdMediation>();
    NotificationLog log{world, ads};
};

TEST(AdMediation, FullScreenAdvertsFollowTheirBehaviourOnUnscaledTime) {
    struct Case {
        const char* name;
        AdFormat format;
        AdBehaviour behaviour;
        std::vector<std::string> expected;
    };
    // Initialised at 0.125, when the load starts; a load ends in the frame hook at or after its
    // delay (the next frame for none), and the show starts in that frame.
    const Case cases[] = {
        {"interstitial",
         AdFormat::Interstitial,
         {},
         {"loaded@0.625", "displayed@0.625", "hidden@2.625"}},
        {"rewarded",
         AdFormat::Rewarded,
         {},
         {"loaded@0.625", "displayed@0.625", "reward 1 coins@2.625", "hidden@2.625"}},
        {"rewarded without reward",
         AdFormat::Rewarded,
         AdBehaviour{.grantReward = false},
         {"loaded@0.625", "displayed@0.625", "hidden@2.625"}},
        {"load fails",
         AdFormat::Rewarded,
         AdBehaviour{.failToLoad = true},
         {"load failed: No fill@0.625"}},
        {"display fails",
         AdFormat::Interstitial,
         AdBehaviour{.failToDisplay = true},
         {"loaded@0.625", "display failed: The advert failed to display@0.625"}},
        {"quick",
         AdFormat::Rewarded,
         AdBehaviour{.loadSeconds = 0.0f, .showSeconds = 0.25f},
         {"loaded@0.25", "displayed@0.25", "reward 1 coins@0.5", "hidden@0.5"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AdStage stage(test.format, test.behaviour);
        stage.Load(test.format);
        bool shown = false;
        // Forty frames are five seconds and end at 5.125, well after the latest expected entry at
        // 2.625, so a late extra notification would be caught.
        for (int frame = 0; frame < 40; ++frame) {
            // Polled between frames, so a load that ends in the frame at 0.625 is shown before the
            // clock moves and both entries carry that time. A failed load does not become ready,
            // so its case shows nothing.
            if (stage.IsReady(test.format) && !shown) {
                shown = true;
                stage.Show(test.format);
                // The state changes within the call. A failed display leaves nothing on screen,
                // yet it still uses the loaded advert up.
                EXPECT_EQ(stage.ads.IsShowingAd(), !test.behaviour.failToDisplay);
                EXPECT_FALSE(stage.IsReady(test.format)) << "a show uses the loaded advert up";
            }
            stage.world.Step(kFrame);
        }
        EXPECT_EQ(stage.log.Entries(), test.expected);
        EXPECT_FALSE(stage.ads.IsShowingAd());
        EXPECT_EQ(stage.world.GetClock().time, 0.0) << "the game clock stayed stopped";
    }
}

TEST(AdMediation, LoadBeforeInitialisationIsRefused) {
    World world;
    auto& ads = world.Service<AdMediation>();
    // Built by hand because AdStage would initialise the SDK. No frame is run either, so the
    // refusal has to arrive inside the load call, at time 0.
    NotificationLog log(world, ads);
    ads.LoadInterstitial(kUnit);
    EXPECT_EQ(log.Entries(),
              std::vector<std::string>{"load failed: The ad mediation SDK is not initialised@0"});
}

TEST(AdMediation, RefusedLoadsAndShowsAreNotifiedWithTheirReason) {
    AdStage stage;
    // An empty id is refused at once, and so is the show of a unit that is not loaded; both are
    // stamped 0.125.
    stage.ads.LoadInterstitial("");
    stage.ads.ShowRewardedAd(kUnit);
    stage.Load(AdFormat::Interstitial);
    stage.Load(AdFormat::Rewarded);
    stage.StepSeconds(0.5f);
    stage.Show(AdFormat::Interstitial);
    // The rewarded advert is ready by now, so only the interstitial on screen can be the reason
    // for this refusal.
    stage.Show(AdFormat::Rewarded);
    EXPECT_TRUE(stage.IsReady(AdFormat::Rewarded)) << "a refused show keeps the loaded advert";
    EXPECT_EQ(stage.log.Entries(),
              (std::vector<std::string>{
                  "load failed: No ad unit id@0.125",
                  "display failed: No rewarded is ready for ad unit 'unit-1'@0.125",
                  "loaded@0.625",
                  "loaded@0.625",
                  "displayed@0.625",
                  "display failed: Another advert is showing@0.625",
              }));
}

TEST(AdMediation, ShowingAdvertTellsTheOverlayWhatIsOnScreenAndTakesClicks) {
    AdStage stage;
    stage.Load(AdFormat::Rewarded);
    stage.StepSeconds(0.5f);
    stage.Show(AdFormat::Rewarded);
    // One frame takes the show from 0.625 to 0.75 and leaves 2 - 0.125 = 1.875 s to run.
    stage.world.Step(kFrame);
    const std::optional<ShowingAd> showing = stage.ads.Showing();
    ASSERT_TRUE(showing);
    EXPECT_EQ(showing->format, AdFormat::Rewarded);
    EXPECT_EQ(showing->placement, "Spot");
    EXPECT_FLOAT_EQ(showing->remainingSeconds, 2.0f - kFrame);
    stage.ads.ClickShowingAd();
    EXPECT_EQ(stage.log.Entries().back(), "clicked@0.75");
    // Goes to 2.75, past the end of the show at 2.625, after which Showing gives an empty
    // optional.
    stage.StepSeconds(2.0f);
    EXPECT_FALSE(stage.ads.Showing());
}

TEST(AdMediation, ClosingAnAdvertEarlyHidesItAtOnceAndForfeitsTheReward) {
    AdStage stage(AdFormat::Rewarded);
    stage.Load(AdFormat::Rewarded);
    stage.StepSeconds(0.5f);
    stage.Show(AdFormat::Rewarded);
    stage.world.Step(kFrame);
    stage.ads.CloseShowingAd();
    EXPECT_FALSE(stage.ads.IsShowingAd());
    EXPECT_EQ(stage.log.Entries().back(), "hidden@0.75");
    // Runs to 3.75, past 2.625 when the reward would have been due, to show that closing also
    // cancelled the timed end.
    stage.StepSeconds(3.0f);
    for (const std::string& entry : stage.log.Entries()) {
        EXPECT_FALSE(entry.starts_with("reward")) << entry;
    }
    // A second hidden entry would be stamped 3.75, so the unchanged last entry shows that this
    // call reported nothing.
    stage.ads.CloseShowingAd();
    EXPECT_EQ(stage.log.Entries().back(), "hidden@0.75") << "nothing to close";
}

TEST(AdMediation, BannersKeepTheirStateForTheFrontEnd) {
    AdStage stage;
    AdMediation& ads = stage.ads;
    ScopedLogCapture capture;
    ads.ShowBanner("banner-1");
    EXPECT_TRUE(capture.Contains(
        "Ad mediation SDK: banner 'banner-1' cannot be shown before it is created"));
    ads.CreateBanner("banner-1", BannerPosition::TopCenter);
    ads.SetBannerBackgroundColor("banner-1", Color::Red());
    ads.ShowBanner("banner-1");
    // Creating the same id again moves the existing banner: it keeps its red background and stays
    // visible, and the list does not grow.
    ads.CreateBanner("banner-1", BannerPosition::BottomCenter);
    ASSERT_EQ(ads.Banners().size(), 1u);
    const BannerState* banner = ads.FindBanner("banner-1");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->position, BannerPosition::BottomCenter);
    EXPECT_EQ(banner->backgroundColor, Color::Red());
    EXPECT_TRUE(banner->visible);
    ads.HideBanner("banner-1");
    // Looked up again, so the check does not depend on the earlier pointer still being valid.
    EXPECT_FALSE(ads.FindBanner("banner-1")->visible);
}

TEST(AdMediation, RemoteVariablesComeFromTheSettingsOnceInitialised) {
    {
        // This world's SDK is not started, so the fallback comes back even for a variable that the
        // settings do hold. The block ends this world before the stage builds its own.
        World cold;
        EXPECT_EQ(cold.Service<AdMediation>().GetRemoteVariable("ab_experiment_group", "none"),
                  "none");
    }
    AdStage stage;
    EXPECT_EQ(stage.ads.GetRemoteVariable("ab_experiment_group", "none"), "control");
    EXPECT_EQ(stage.ads.GetRemoteVariable("not_configured", "fallback"), "fallback");
}

TEST(AdMediationInitialisation, CompletesInTheNextFrameAndNotifiesOnce) {
    World world;
    auto& ads = world.Service<AdMediation>();
    int notified = 0;
    auto counter = ads.OnSdkInitialized().Subscribe([&](const AdSdkInitialized&) { ++notified; });
    ads.InitializeSdk();
    // A second call before any frame must not queue a second completion. The extra frame below
    // gives such a duplicate time to show up in the count.
    ads.InitializeSdk();
    EXPECT_FALSE(ads.IsInitialized());
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(notified, 1);
}

TEST(AdMediationInitialisation, WithoutAnSdkKeyNamesTheSettingAndStaysOff) {
    test::TempDirectory folder;
    World world;
    ScopedLogCapture capture;
    // Has to come before the SDK starts, so that no key is found when it does. The new folder
    // holds no such file, and the message must name the path that was asked for.
    world.Service<KitSettings>().Load(folder / "absent.json");
    auto& ads = world.Service<AdMediation>();
    ads.InitializeSdk();
    world.Step(kFrame);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(capture.Contains(fmt::format(
        "Ad mediation SDK: no SDK key; set adMediation/sdkKey in '{}'; adverts stay off",
        (folder / "absent.json").string())));
}

}  // namespace
}  // namespace engine
