/*
 * Runs SDKInitializer through simulated start-ups in worlds of their own and checks what reaches
 * the analytics services. A test builds a FacadeWorld first, because the static send calls take no
 * world and act on the current one. It then queues events or breaks a service, adds the facade and
 * steps the frames that start the services. Events wait in the queues of SDKInitializerState until
 * their service runs, then appear in AnalyticsLog, where Events() and RecordsOf() read them back.
 * Saved dates and simulated failures have to be set before the services start, since the start-up
 * acts on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/SceneFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/kits/AdKit.h"
#include "engine/kits/AdMediation.h"
#include "engine/kits/AnalyticsLog.h"
#include "engine/kits/AppAnalytics.h"
#include "engine/kits/SocialSdk.h"
#include "engine/log/Log.h"
#include "engine/render/Application.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/Objects.h"
#include "game/RegisterGame.h"
#include "services/SDKInitializer.h"
#include "services/UtcTimeText.h"
#include "tests/services/FacadeWorld.h"

namespace VarnLibrary::test {
namespace {

using Heard = std::vector<std::pair<std::string, std::string>>;

// Owns the subscriptions and listeners of a test.
struct Listener : engine::Component {};

// Makes a new object on each call, so a test can destroy one owner and leave the others alive. A
// world must already exist to hold it.
Listener* AddListener() {
    return engine::GameObject::Create("listener")->AddComponent<Listener>();
}

// Sends one event to each service before there is a facade and one after the start, so the order
// in the log shows whether the queue went out ahead of later sends.
TEST(SDKInitializer, EventsSentBeforeTheFacadeExistGoOutFirstWhenTheirServiceStarts) {
    FacadeWorld game;
    SDKInitializer::SendEventSocial("early");
    SDKInitializer::SendEventAppAnalytics("early");
    SDKInitializer::SendEventAttribution("early");
    SDKInitializer::SendEventGameStats("early");
    game.AddFacade();
    game.StartServices();
    SDKInitializer::SendEventSocial("late");
    SDKInitializer::SendEventAppAnalytics("late");
    SDKInitializer::SendEventAttribution("late");
    SDKInitializer::SendEventGameStats("late");

    using Names = std::vector<std::string>;
    // The test never sends activate_app: the social service records it when it starts, ahead of
    // the queued events.
    EXPECT_EQ(game.Events("social"), (Names{"activate_app", "early", "late"}));
    EXPECT_EQ(game.Events("app_analytics"), (Names{"early", "late"}));
    // Attribution records tokens, not names: the kit settings map early to t-early for Android.
    EXPECT_EQ(game.Events("attribution"), (Names{"t-early", "t-late"}));
    EXPECT_EQ(game.Events("game_analytics"), (Names{"early", "late"}));
    SDKInitializerState& state = game.State();
    // A sent event must also leave its queue, or the next flush would send it again.
    for (const EventQueue* queue : {&state.socialEventsToSend, &state.appAnalyticsEventsToSend,
                                    &state.attributionEventsToSend, &state.gameStatsEventsToSend}) {
        EXPECT_TRUE(queue->Events().empty());
    }
}

// Covers both paths of an unknown name: one event is queued before the start, the other is sent
// while the service runs. Each must give one message, two in all.
TEST(SDKInitializer, AttributionEventWithoutATokenIsLoggedAndNeverSent) {
    FacadeWorld game;
    engine::ScopedLogCapture log;
    SDKInitializer::SendEventAttribution("unknown");
    game.AddFacade();
    game.StartServices();
    SDKInitializer::SendEventAttribution("unknown");
    // Extra frames give a wrongly kept event the chance to be tried again, which would raise the
    // message count above two.
    game.Step(3);

    const std::vector<std::string> messages = log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "No attribution token exists for this event name: unknown"),
              2)
        << ::testing::PrintToString(messages);
    EXPECT_TRUE(game.Events("attribution").empty());
    EXPECT_TRUE(game.State().attributionEventsToSend.Events().empty());
}

// The start-up compares the stored first launch with the fixed clock and sends at most one
// retention event, for the highest milestone reached.
TEST(SDKInitializer, RetentionEventFollowsTheWholeHoursSinceTheFirstLaunch) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<std::string> sent;
        bool error = false;
    };
    // Takes seconds, so a case can stand one second before a limit. A negative value gives a time
    // after kNow: -48h is two days ahead.
    const auto hoursAgo = [](std::chrono::seconds ago) { return FormatUtcTime(kNow - ago); };
    // The limits are 24, 72, 168 and 336 hours, and part hours are dropped: 72h - 1s counts as 71
    // whole hours, so it still gives d1, while 72h gives d3. At 200 hours d7 goes out alone,
    // without d1 or d3.
    const Case cases[] = {
        {"absent: the first launch is now", std::nullopt, {}},
        {"10 hours", hoursAgo(10h), {}},
        {"a second short of a day", hoursAgo(24h - 1s), {}},
        {"one day", hoursAgo(24h), {"t-d1_retained"}},
        {"30 hours", hoursAgo(30h), {"t-d1_retained"}},
        {"just short of three days", hoursAgo(72h - 1s), {"t-d1_retained"}},
        {"three days", hoursAgo(72h), {"t-d3_retained"}},
        {"seven days", hoursAgo(168h), {"t-d7_retained"}},
        {"200 hours", hoursAgo(200h), {"t-d7_retained"}},
        {"just short of fourteen days", hoursAgo(336h - 1s), {"t-d7_retained"}},
        {"fourteen days", hoursAgo(336h), {"t-d14_retained"}},
        {"a year", hoursAgo(24h * 365), {"t-d14_retained"}},
        {"in the future, after a clock change", hoursAgo(-48h), {}},
        {"unreadable", "last tuesday", {}, true},
        {"not UTC", "2024-05-01T09:30:00+02:00", {}, true},
    };
    // Each case gets a new world, so neither the stored date nor the sent events carry over to the
    // next.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FacadeWorld game;
        // The first case leaves the key absent, which is how a first launch looks. The date has to
        // be stored before the facade is added, as the start-up reads it.
        if (test.stored) {
            game.store->SetString(SDKInitializer::kFirstSessionDateKey, *test.stored);
        }
        engine::ScopedLogCapture log;
        game.AddFacade();
        game.StartServices();
        // Comparing the whole list also proves that lower milestones were not sent along with the
        // highest one.
        EXPECT_EQ(game.Events("attribution"), test.sent);
        // With no stored date the start-up writes the current time, so the expected value falls
        // back to kNow. In the other cases the text must come back unchanged.
        EXPECT_EQ(game.store->GetString(SDKInitializer::kFirstSessionDateKey),
                  test.stored.value_or(FormatUtcTime(kNow)))
            << "a stored date, even an unreadable one, is kept";
        // The two sides match when an error case logged something and when an ordinary case logged
        // nothing.
        EXPECT_EQ(log.Capture().Entries().empty(), !test.error)
            << ::testing::PrintToString(log.Messages());
    }
}

// With no tokens at all, the retention event is dropped with a message while the social service
// works as usual.
TEST(SDKInitializer, EmptyAttributionTableIsReportedAndDropsOnlyAttributionEvents) {
    std::string settings(kSettings);
    const auto events = settings.find("\"events\"");
    // Cuts from the "events" key through the first closing bracket after it. That bracket ends the
    // list because its entries hold no brackets, and the + 1 takes the bracket itself along.
    settings.replace(events, settings.find(']', events) + 1 - events, "\"events\": []");
    FacadeWorld game(settings);
    // Thirty hours lies between the limits of 24 and 72, so the start-up tries to send d1_retained
    // and meets the empty table.
    const std::string firstLaunch = FormatUtcTime(kNow - 30h);
    game.store->SetString(SDKInitializer::kFirstSessionDateKey, firstLaunch);
    // Capturing begins after FacadeWorld has loaded the settings, so the message about the empty
    // table has to come from the start-up.
    engine::ScopedLogCapture log;
    game.AddFacade();
    game.StartServices();
    SDKInitializer::SendEventSocial("still_sent");

    const std::vector<std::string> messages = log.Messages();
    // Stops the test here on a wrong count, since the next checks index both messages.
    ASSERT_EQ(messages.size(), 2u) << ::testing::PrintToString(messages);
    EXPECT_NE(messages[0].find("kits.json' lists no attribution events"), std::string::npos);
    EXPECT_EQ(messages[1], "No attribution token exists for this event name: d1_retained");
    EXPECT_TRUE(game.Events("attribution").empty());
    EXPECT_EQ(game.Events("social"), (std::vector<std::string>{"activate_app", "still_sent"}));
    // The first launch date stays as it was even though its event could not be sent.
    EXPECT_EQ(game.store->GetString(SDKInitializer::kFirstSessionDateKey), firstLaunch);
}

// A refused flush must lose nothing, reorder nothing and send nothing twice once the service
// accepts events again.
TEST(SDKInitializer, RefusedEventsStayQueuedInOrderAndGoOutOnceEachWithTheNextSend) {
    FacadeWorld game;
    auto& analytics = game.world.Service<engine::AppAnalytics>();
    // Set before the facade exists, so that the very first flush is refused too.
    analytics.SetFailsToLog(true);
    engine::ScopedLogCapture log;
    SDKInitializer::SendEventAppAnalytics("a");
    SDKInitializer::SendEventAppAnalytics("b");
    game.AddFacade();
    game.StartServices();
    SDKInitializer::SendEventAppAnalytics("c");
    EXPECT_TRUE(game.Events("app_analytics").empty());
    std::vector<std::string> queued;
    for (const EventData& event : game.State().appAnalyticsEventsToSend.Events()) {
        queued.push_back(event.eventName);
    }
    EXPECT_EQ(queued, (std::vector<std::string>{"a", "b", "c"}));
    // The flush at the start holds a and b and the one for c holds all three, yet each gives one
    // warning: the count follows flushes, not events.
    EXPECT_EQ(log.Messages().size(), 2u) << "one warning per refused flush, at the start and for c";

    analytics.SetFailsToLog(false);
    // No separate retry is asked for: sending d flushes the whole queue, so a, b and c go out
    // before it.
    SDKInitializer::SendEventAppAnalytics("d");
    EXPECT_EQ(game.Events("app_analytics"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(game.State().appAnalyticsEventsToSend.Events().empty());
}

// Run under ThreadSanitizer (make tsan): the worker must not touch the queue.
TEST(SDKInitializer, AppAnalyticsCheckCompletesOnAWorkerButFlushesOnTheMainThread) {
    FacadeWorld game;
    auto& analytics = game.world.Service<engine::AppAnalytics>();
    // Keeps the worker busy for a while, so the check is likely still running when the first frame
    // ends.
    analytics.SetCheckDuration(std::chrono::milliseconds(20));
    SDKInitializer::SendEventAppAnalytics("early", {{"level", 3}});
    game.AddFacade();
    game.Step();
    // Waits for the worker without stepping a frame. The check is then finished, but the main
    // thread has not yet handled its completion, and that gap is what the next two checks look at.
    analytics.WaitForChecks();

    EXPECT_FALSE(analytics.HasDefaultInstance()) << "the completion waits for the main thread";
    EXPECT_EQ(game.State().appAnalyticsEventsToSend.Events().size(), 1u);
    // This frame handles the completion on the main thread, which makes the default instance and
    // flushes the queue.
    game.Step();
    const auto records = game.world.Service<engine::AnalyticsLog>().RecordsOf("app_analytics");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].parameters, (engine::EventParameters{{"level", "3"}}))
        << "app analytics takes text values";
    EXPECT_TRUE(game.State().appAnalyticsEventsToSend.Events().empty());
}

// One failing service must report itself once and keep its event, whatever the other service does.
TEST(SDKInitializer, ServiceThatFailsToStartIsReportedAndKeepsItsEvents) {
    struct Case {
        const char* name;
        void (*breakService)(engine::World&);
        const char* service;
        // Returns a reference to the live queue. The lambdas below spell out that return type,
        // because a deduced one would be a copy and would not convert to this pointer.
        const EventQueue& (*queue)(SDKInitializerState&);
        const char* error;
    };
    const Case cases[] = {
        {"social",
         [](engine::World& world) {
             world.Service<engine::SocialSdk>().SetFailsToInitialize(true);
         },
         "social",
         [](SDKInitializerState& state) -> const EventQueue& { return state.socialEventsToSend; },
         "SDKInitializer: the social SDK failed to initialise; social events stay queued"},
        {"app analytics",
         [](engine::World& world) {
             world.Service<engine::AppAnalytics>().SetDependencyStatus(
                 engine::DependencyStatus::UnavailableUpdating);
         },
         "app_analytics",
         [](SDKInitializerState& state) -> const EventQueue& {
             return state.appAnalyticsEventsToSend;
         },
         "SDKInitializer: could not resolve all app analytics dependencies: "
         "UnavailableUpdating; app analytics events stay queued"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FacadeWorld game;
        // The failure has to be in place before the facade starts the services.
        test.breakService(game.world);
        SDKInitializer::SendEventSocial("early");
        SDKInitializer::SendEventAppAnalytics("early");
        engine::ScopedLogCapture log;
        game.AddFacade();
        game.StartServices();
        // Equality with a single message also shows that the services that do start log nothing.
        EXPECT_EQ(log.Messages(), std::vector<std::string>{test.error});
        EXPECT_TRUE(game.Events(test.service).empty());
        EXPECT_EQ(test.queue(game.State()).Events().size(), 1u);
    }
}

// The third argument asks for the experiment group, which comes from a remote variable of the ad
// mediation SDK.
TEST(SDKInitializer, SocialEventsCarryTheExperimentGroupWhenAsked) {
    FacadeWorld game;
    // Queued before that SDK is initialised, when the variable cannot be read yet. The group must
    // therefore be looked up by the time the event leaves the queue.
    SDKInitializer::SendEventSocial("queued", {}, true);
    game.AddFacade();
    game.StartServices();
    SDKInitializer::SendEventSocial("bare", {}, true);
    SDKInitializer::SendEventSocial("with_map", {{"TotalLevelsCompleted", 2}}, true);
    SDKInitializer::SendEventSocial("without", {{"TotalLevelsCompleted", 2}}, false);

    const auto records = game.world.Service<engine::AnalyticsLog>().RecordsOf("social");
    // Five records: activate_app at index 0, then the four events in the order they were sent.
    ASSERT_EQ(records.size(), 5u);
    const engine::EventParameters group{{"ab_experiment_group", "group-b"}};
    EXPECT_EQ(records[1].parameters, group) << records[1].event;
    EXPECT_EQ(records[2].parameters, group) << records[2].event;
    // The group is added to the event's own parameters and does not replace them.
    EXPECT_EQ(records[3].parameters, (engine::EventParameters{{"TotalLevelsCompleted", 2},
                                                              {"ab_experiment_group", "group-b"}}));
    EXPECT_EQ(records[4].parameters, (engine::EventParameters{{"TotalLevelsCompleted", 2}}));
}

// The ad kit raises these events itself; the facade passes each to the services that want it. The
// revenue event goes to app analytics and attribution but not to social.
TEST(SDKInitializer, AdKitEventsAreForwardedToTheirServices) {
    FacadeWorld game;
    game.AddFacade();
    game.StartServices();
    auto& adKit = game.world.Service<engine::AdKit>();
    adKit.TrackRewardedVideoStart({{"RV Start", "EndLevel"}});
    // Forty frames at 60 per second are about 0.67 seconds.
    game.Step(40);  // the kit's adverts have loaded
    engine::AdShowRequest request;
    request.placement = "EndLevel";
    adKit.ShowInterstitial(std::move(request));  // pays revenue: a user-acquisition event

    using Names = std::vector<std::string>;
    EXPECT_EQ(game.Events("social"),
              (Names{"activate_app", "rewarded_video_start", "interstitial_displayed"}));
    EXPECT_EQ(game.Events("app_analytics"),
              (Names{"rewarded_video_start", "interstitial_displayed", "ad_revenue"}));
    EXPECT_EQ(game.Events("attribution"), (Names{"t-ad_revenue"}));
}

// Show calls return false and raise no event until an advert has loaded; after that each advert
// reports its steps in order.
TEST(SDKInitializer, AdvertsShowOnlyWhenReadyAndReportTheirCourse) {
    FacadeWorld game;
    SDKInitializer* facade = game.AddFacade();
    Listener* listener = AddListener();
    std::vector<std::string> events;
    // The inner lambda is generic because the streams may carry different event types; it needs
    // just an adUnitId. It copies the name, since the parameter is gone when the event arrives,
    // and refers to the shared list.
    const auto record = [&events](std::string name) {
        return
            [&events, name](const auto& event) { events.push_back(name + " " + event.adUnitId); };
    };
    SDKInitializer::OnInterstitialStart().Subscribe(record("start")).AddTo(listener);
    SDKInitializer::OnInterstitialDone().Subscribe(record("done")).AddTo(listener);
    SDKInitializer::OnRewardedAdStart().Subscribe(record("start")).AddTo(listener);
    SDKInitializer::OnRewardedAdDisplayed().Subscribe(record("displayed")).AddTo(listener);
    SDKInitializer::OnRewardDone().Subscribe(record("reward")).AddTo(listener);
    SDKInitializer::OnRewardedAdDismissed().Subscribe(record("dismissed")).AddTo(listener);

    // Nothing has started yet, so both calls must refuse without failing.
    EXPECT_FALSE(facade->ShowInterstitial());
    EXPECT_FALSE(facade->ShowRewardedAd());
    game.StartServices();
    EXPECT_FALSE(facade->ShowInterstitial()) << "still loading";
    EXPECT_TRUE(events.empty());

    game.Step(40);
    EXPECT_TRUE(facade->ShowInterstitial());
    // 150 frames are 2.5 seconds, enough for the two seconds on screen and the closing.
    game.Step(150);  // shown for two seconds, then closed
    EXPECT_TRUE(facade->ShowRewardedAd());
    game.Step(150);
    // Both kinds share one list, which also proves the order between them; the ad unit id tells
    // their start entries apart.
    EXPECT_EQ(events, (std::vector<std::string>{"start a-interstitial", "done a-interstitial",
                                                "start a-rewarded", "displayed a-rewarded",
                                                "reward a-rewarded", "dismissed a-rewarded"}));
    game.Step(40);
    EXPECT_TRUE(facade->ShowInterstitial()) << "a closed advert loads the next";
}

// Listeners may come before or after the announcement and hear the same list either way, in the
// order of the configured keys.
TEST(SDKInitializer, VariableListenersHearEveryReadableVariableOnce) {
    FacadeWorld game;
    SDKInitializer* facade = game.AddFacade();
    Heard early, gone, late;
    Listener* owner = AddListener();
    Listener* destroyed = AddListener();
    const auto into = [](Heard& heard) {
        return [&heard](const std::string& key, const std::string& value) {
            heard.emplace_back(key, value);
        };
    };
    facade->AddVariableListener(owner, into(early));
    // Adding the same owner a second time must not double what it hears: two entries are expected,
    // not four.
    facade->AddVariableListener(owner, into(early));
    facade->AddVariableListener(destroyed, into(gone));
    // Destroyed before the announcement, so its callback must never run.
    engine::DestroyImmediate(destroyed->GetGameObject());
    EXPECT_EQ(facade->TryGetRemoteVariable("ab_experiment_group"), std::nullopt)
        << "unreadable before the ad mediation SDK is initialised";
    game.StartServices();

    // A key without a value is announced as well, with empty text.
    const Heard expected{{"ab_experiment_group", "group-b"}, {"unset_variable", ""}};
    EXPECT_EQ(early, expected);
    EXPECT_TRUE(gone.empty()) << "a listener ends with its owner";
    facade->AddVariableListener(AddListener(), into(late));
    EXPECT_EQ(late, expected) << "after the announcement a listener hears them at once";
}

TEST(SDKInitializer, SecondFacadeDestroysItsOwnObjectOnly) {
    FacadeWorld game;
    SDKInitializerSettings settings = FacadeWorld::AllServices();
    settings.dontDestroy = true;
    // Handles, not plain pointers: the second facade is about to be destroyed, and a handle can
    // still be asked then and gives null.
    engine::Handle<SDKInitializer> first = game.AddFacade(settings);
    game.StartServices();
    engine::Handle<SDKInitializer> second = game.AddFacade(settings, "reloaded");
    // Gives the second facade's object a frame to be destroyed.
    game.Step();

    EXPECT_EQ(second.Get(), nullptr);
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_EQ(SDKInitializer::Instance(), first.Get());
    EXPECT_EQ(first->IdsToUse().interstitialAdUnitId, "a-interstitial");
    SDKInitializer::SendEventSocial("after");
    // One activate_app and one after show that the second facade neither started the social
    // service again nor caused events to be sent twice.
    EXPECT_EQ(game.Events("social"), (std::vector<std::string>{"activate_app", "after"}));
}

TEST(SDKInitializer, IosUsesTheIosIdsAndTokens) {
    FacadeWorld game;
    // Chosen before the facade is added, because its ids and tokens depend on the platform.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    SDKInitializer* facade = game.AddFacade();
    game.StartServices();
    SDKInitializer::SendEventAttribution("late");
    EXPECT_EQ(facade->IdsToUse().rewardedAdUnitId, "i-rewarded");
    EXPECT_EQ(game.Events("attribution"), std::vector<std::string>{"i-late"});
}

// Boots the shipped Game scene and starts its services; the rest of the scene's log is not
// the facade's concern.
void BootGameScene(FacadeWorld& game) {
    RegisterGame(game.world);
    engine::SceneFiles::Install(game.world);
    // Swallows what the boot logs and ends with this function, so later messages are not captured.
    engine::ScopedLogCapture log;
    ASSERT_TRUE(game.world.LoadSceneNow("Game"));
    game.StartServices();
}

TEST(SDKInitializer, ShippedSceneKeepsOneFacadeAcrossReloads) {
    FacadeWorld game;
    BootGameScene(game);
    // A handle shows whether this same facade survives the reload; a plain pointer could not tell.
    engine::Handle<SDKInitializer> facade = SDKInitializer::Instance();
    ASSERT_NE(facade.Get(), nullptr);
    EXPECT_EQ(facade->IdsToUse().bannerAdUnitId, "a-banner") << "ids from the kit settings";
    EXPECT_TRUE(game.world.Service<engine::SocialSdk>().IsInitialized());

    // Unlike LoadSceneNow, this load takes effect with the next step.
    game.world.LoadScene("Game");
    game.Step();
    EXPECT_EQ(SDKInitializer::Instance(), facade.Get());
    // The reloaded scene brings a facade of its own, which must remove itself and leave the first.
    EXPECT_EQ(game.world.FindObjectsOfType<SDKInitializer>().size(), 1u);
}

// Each world has its own facade, queues and services (run under ThreadSanitizer too).
TEST(SDKInitializer, TwoWorldsBootOnTwoThreadsAtOnceWithoutSharing) {
    std::vector<std::string> events[2];
    std::thread games[2];
    for (int i = 0; i < 2; ++i) {
        // Takes i by copy because the loop goes on changing it. The world is built inside the
        // thread, so the static calls there reach that world.
        games[i] = std::thread([i, &events] {
            FacadeWorld game;
            SDKInitializer::SendEventSocial("queued_" + std::to_string(i));
            BootGameScene(game);
            SDKInitializer::SendEventSocial("sent_" + std::to_string(i));
            // Each thread writes its own element, and the main thread reads them after both joins,
            // so no lock is needed.
            events[i] = game.Events("social");
        });
    }
    for (std::thread& game : games) {
        game.join();
    }
    for (int i = 0; i < 2; ++i) {
        // The number in the names would reveal an event that crossed into the other world.
        EXPECT_EQ(events[i],
                  (std::vector<std::string>{"activate_app", "queued_" + std::to_string(i),
                                            "level_started", "sent_" + std::to_string(i)}))
            << "a first boot starts the first level";
    }
}

}  // namespace
}  // namespace VarnLibrary::test
