/*
 * Checks four analytics services that write to one AnalyticsLog, which keeps records in memory and
 * appends each as a JSON line to a file. AnalyticsStage points the log at a fresh folder, StartAll
 * brings the services up and runs a frame, and events sent afterwards are read back from disk.
 * Events sent too early are dropped with a logged error by three of the services, while app
 * analytics throws. The later tests cover its dependency check, whose worker thread hands results
 * to the main thread when the world steps.
 */
#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/kits/AnalyticsLog.h"
#include "engine/kits/AppAnalytics.h"
#include "engine/kits/AttributionService.h"
#include "engine/kits/GameAnalytics.h"
#include "engine/kits/SocialSdk.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A file that does not exist gives an empty list, since the first getline fails. The parsed
// objects keep their key order and comparisons take it into account, so expected values must list
// keys in the order they are written.
std::vector<Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) {
        lines.push_back(Json::parse(line));  // throws, failing the test, on a broken line
    }
    return lines;
}

// A world whose analytics go to a fresh folder.
struct AnalyticsStage {
    AnalyticsStage() { log.SetFolder(folder.Path()); }

    std::vector<Json> Lines() const { return ReadLines(folder / AnalyticsLog::kFileName); }

    // Declared before the world so that it is destroyed after it, and the folder outlasts the log
    // that writes there.
    test::TempDirectory folder;
    World world;
    AnalyticsLog& log = world.Service<AnalyticsLog>();
};

void StartAll(World& world) {
    world.Service<SocialSdk>().Initialize();
    world.Service<AppAnalytics>().CreateDefaultInstance();
    world.Service<AttributionService>().Start({"app-token"});
    world.Service<GameAnalytics>().Initialize();
    // The social SDK finishes initialising only in the next frame, so events sent without this
    // step would be dropped. It also sets the time of 0.5 that the written lines carry.
    world.Step(0.5f);
}

TEST(Analytics, EveryServiceAppendsOneJsonLinePerEvent) {
    struct Case {
        const char* name;
        std::function<void(World&)> send;
        Json expected;
    };
    const Case cases[] = {
        {"social",
         [](World& world) {
             world.Service<SocialSdk>().LogAppEvent(
                 "level_complete", {{"TotalLevelsCompleted", 3}, {"PerfectSpins", 1}});
         },
         {{"service", "social"},
          {"event", "level_complete"},
          {"params", {{"TotalLevelsCompleted", 3}, {"PerfectSpins", 1}}}}},
        {"app analytics",
         [](World& world) {
             world.Service<AppAnalytics>().LogEvent("rewarded_video_start",
                                                    {{"RV Start", "EndLevel"}, {"Level", "2"}});
         },
         {{"service", "app_analytics"},
          {"event", "rewarded_video_start"},
          {"params", {{"RV Start", "EndLevel"}, {"Level", "2"}}}}},
        {"attribution",
         [](World& world) {
             AttributionEvent event("and001");
             event.AddCallbackParameter("revenue", "0.01");
             world.Service<AttributionService>().TrackEvent(event);
         },
         {{"service", "attribution"}, {"event", "and001"}, {"params", {{"revenue", "0.01"}}}}},
        {"game analytics",
         [](World& world) {
             world.Service<GameAnalytics>().NewDesignEvent("level_started",
                                                           {{"ratio", 0.5}, {"first", true}});
         },
         {{"service", "game_analytics"},
          {"event", "level_started"},
          {"params", {{"ratio", 0.5}, {"first", true}}}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AnalyticsStage stage;
        StartAll(stage.world);
        test.send(stage.world);
        // The second send would expose a log that overwrites its file. Exactly two lines also
        // means that starting the services writes no event of its own.
        test.send(stage.world);
        const std::vector<Json> lines = stage.Lines();
        ASSERT_EQ(lines.size(), 2u);
        // Taken by copy, so that the time can be checked alone and then removed before the rest is
        // compared as a whole.
        for (Json line : lines) {
            EXPECT_EQ(line["time"], 0.5);
            line.erase("time");
            EXPECT_EQ(line, test.expected);
        }
        ASSERT_EQ(stage.log.Records().size(), 2u);
        EXPECT_EQ(stage.log.Records()[0].service, test.expected["service"].get<std::string>());
    }
}

TEST(Analytics, OddTextStillMakesAValidLine) {
    AnalyticsStage stage;
    StartAll(stage.world);
    // The byte 0xff cannot occur in UTF-8, and the JSON library by default throws when it writes
    // such text. The quote and the line break must be escaped for the event to stay on one line.
    // How the name comes out is not checked.
    stage.world.Service<GameAnalytics>().NewDesignEvent("bad\xff name", {{"quote\"key", "a\nb"}});
    const std::vector<Json> lines = stage.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["params"]["quote\"key"], "a\nb");
}

TEST(Analytics, EventsBeforeTheServiceStartsAreDroppedWithAnError) {
    struct Case {
        const char* name;
        std::function<void(World&)> send;
        const char* error;
    };
    const Case cases[] = {
        {"social", [](World& world) { world.Service<SocialSdk>().LogAppEvent("early"); },
         "Social SDK: event 'early' logged before initialisation; dropped"},
        {"attribution",
         [](World& world) {
             world.Service<AttributionService>().TrackEvent(AttributionEvent("t1"));
         },
         "Attribution: event 't1' tracked before the start; dropped"},
        {"game analytics",
         [](World& world) { world.Service<GameAnalytics>().NewDesignEvent("early"); },
         "Game analytics: design event 'early' before initialisation; dropped"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The services are left unstarted here. The file must be absent at the end, so setting the
        // folder alone may not create it.
        AnalyticsStage stage;
        ScopedLogCapture capture;
        test.send(stage.world);
        EXPECT_TRUE(capture.Contains(test.error));
        EXPECT_TRUE(stage.log.Records().empty());
        EXPECT_FALSE(std::filesystem::exists(stage.folder / AnalyticsLog::kFileName));
    }
}

TEST(Analytics, AppAnalyticsLoggingFailuresThrow) {
    struct Case {
        const char* name;
        bool defaultInstance;
        bool failsToLog;
        bool offMainThread;
    };
    for (const Case& test :
         {Case{"no default instance", false, false, false}, Case{"set to fail", true, true, false},
          Case{"off the main thread", true, false, true}}) {
        SCOPED_TRACE(test.name);
        AnalyticsStage stage;
        auto& analytics = stage.world.Service<AppAnalytics>();
        if (test.defaultInstance) {
            analytics.CreateDefaultInstance();
        }
        analytics.SetFailsToLog(test.failsToLog);
        bool threw = false;
        // The exception is caught inside the lambda because one that escaped a thread's function
        // would end the program. The thread is joined at once, so threw can be read without a
        // race.
        auto log = [&] {
            try {
                analytics.LogEvent("event");
            } catch (const std::runtime_error&) {
                threw = true;
            }
        };
        test.offMainThread ? std::thread(log).join() : log();
        EXPECT_TRUE(threw);
        EXPECT_TRUE(stage.log.Records().empty());
    }
}

TEST(Analytics, DependencyCheckCompletesOnAWorkerAndIsHandedToTheMainThread) {
    struct Case {
        const char* name;
        DependencyStatus configured;
        DependencyStatus expected;
    };
    for (const Case& test :
         {Case{"available", DependencyStatus::Available, DependencyStatus::Available},
          Case{"unavailable", DependencyStatus::UnavailableUpdating,
               DependencyStatus::UnavailableUpdating}}) {
        SCOPED_TRACE(test.name);
        World world;
        auto& analytics = world.Service<AppAnalytics>();
        analytics.SetDependencyStatus(test.configured);
        // The delay leaves time to register both continuations before the check ends, so the first
        // one runs on the worker.
        analytics.SetCheckDuration(std::chrono::milliseconds(20));
        const std::thread::id mainThread = std::this_thread::get_id();
        std::thread::id workerThread;
        std::vector<DependencyStatus> onMainThread;

        DependencyCheck check = analytics.CheckAndFixDependenciesAsync();
        check.ContinueWith([&](DependencyStatus) { workerThread = std::this_thread::get_id(); });
        check.ContinueWithOnMainThread([&](DependencyStatus status) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            onMainThread.push_back(status);
        });
        // Wait may return only after the worker's continuations have run, because workerThread is
        // read right after it.
        check.Wait();
        EXPECT_EQ(check.Result(), test.expected);
        EXPECT_NE(workerThread, mainThread);
        EXPECT_TRUE(onMainThread.empty()) << "delivered only when the world runs its frame";
        world.Step(0.1f);
        EXPECT_EQ(onMainThread, std::vector<DependencyStatus>{test.expected});
    }
}

TEST(Analytics, ThrowingContinuationsAreLoggedOnTheMainThreadAndSpareTheOthers) {
    World world;
    ScopedLogCapture capture;
    auto& analytics = world.Service<AppAnalytics>();
    analytics.SetCheckDuration(std::chrono::milliseconds(20));
    // Atomic because the worker increments it; afterMainThrow is touched only by this thread and
    // can be a plain int.
    std::atomic<int> afterWorkerThrow = 0;
    int afterMainThrow = 0;

    DependencyCheck check = analytics.CheckAndFixDependenciesAsync();
    // Registered ahead of the counting continuation, so the count shows that those after a
    // throwing one still run. The main-thread pair below follows the same order.
    check.ContinueWith([](DependencyStatus) { throw std::runtime_error("worker fault"); });
    check.ContinueWith([&](DependencyStatus) { ++afterWorkerThrow; });
    check.ContinueWithOnMainThread(
        [](DependencyStatus) { throw std::runtime_error("main fault"); });
    check.ContinueWithOnMainThread([&](DependencyStatus) { ++afterMainThrow; });
    check.Wait();  // returns: the worker finished despite the throw
    EXPECT_EQ(afterWorkerThrow, 1);
    EXPECT_TRUE(capture.Messages().empty()) << "reported on the world's thread, in its frame";

    // This frame reports the worker's stored failure and runs the queued main-thread work, and the
    // messages are expected in that order.
    world.Step(0.1f);
    EXPECT_EQ(afterMainThrow, 1);
    EXPECT_EQ(capture.Messages(),
              (std::vector<std::string>{
                  "Dependency check: a continuation failed on the worker thread: worker fault",
                  "Main thread: posted work failed: main fault"}));
}

TEST(Analytics, UnwritableFolderIsReportedOnceAndEventsStayInMemory) {
    AnalyticsStage stage;
    const std::filesystem::path blocked = stage.folder / "blocked";
    // The temporary stream closes at the end of this statement, so a plain file is on disk before
    // the log is pointed at it, and no file can be opened beneath it.
    std::ofstream(blocked) << "a file where the folder should be";
    stage.log.SetFolder(blocked);
    // Starts after SetFolder, so just the two appends are captured: two failed writes must give
    // one message.
    ScopedLogCapture capture;
    stage.log.Append("social", "one", {});
    stage.log.Append("social", "two", {});
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_NE(capture.Messages()[0].find("analytics.jsonl"), std::string::npos);
    EXPECT_EQ(stage.log.RecordsOf("social").size(), 2u);
}

TEST(Analytics, SocialInitialisationCompletesInTheNextFrame) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "fails" : "succeeds");
        World world;
        auto& social = world.Service<SocialSdk>();
        social.SetFailsToInitialize(fails);
        int completions = 0;
        // The completion also runs when initialisation fails. The caller tells the outcomes apart
        // by IsInitialized, which must already have its final value inside the callback.
        social.Initialize([&] {
            ++completions;
            EXPECT_EQ(social.IsInitialized(), !fails);
        });
        // Zero here rules out a callback made inside Initialize itself.
        EXPECT_EQ(completions, 0);
        world.Step(0.1f);
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
}  // namespace engine
