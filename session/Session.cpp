/*
 * Sets up a game world, puts a pilot in charge of it and runs it frame by frame. Both public
 * constructors delegate to the private one, which prepares content, save, analytics and time, and
 * then add their pilot: a bot, or the inputs of a record. PlayLevels and RunTo both advance
 * through Step, which loads the scene on its first call. KeepRecord therefore belongs between
 * construction and the first step, while the save is still as the replay must find it.
 */
#include "session/Session.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/ResourceCache.h"
#include "engine/kits/AnalyticsLog.h"
#include "engine/kits/AppAnalytics.h"
#include "engine/loop/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/WorldPreferenceStore.h"
#include "services/UtcClock.h"
#include "session/Bot.h"
#include "session/ContentFingerprint.h"
#include "session/GameWorld.h"
#include "session/LevelTally.h"
#include "session/RecordedPilot.h"

namespace session {
namespace {

constexpr const char* kScene = "Game";

// A replay runs at the record's frame time and universal time, on the record's save.
SessionOptions ForReplay(SessionOptions options, const SessionRecord& record) {
    options.frameTime = record.frameTime;
    options.utcTime = record.utcStart;
    // Without a store, the private constructor writes the record's preferences to the world's own
    // store. The caller's store would otherwise be overwritten with them.
    options.store = nullptr;
    return options;
}

}  // namespace

Session::Session(const SessionOptions& options) : Session(options, options.seed, nullptr) {
    pilot_ = std::make_unique<Bot>(World(), options.bot, options.shop, options.seed);
}

Session::Session(const SessionRecord& record, const SessionOptions& options)
    : Session(ForReplay(options, record), record.seed, &record.prefs) {
    // The delegated constructor has already applied options.assetsDir, so this fingerprint is of
    // the folder the replay would really use.
    const std::string content = ContentFingerprint(engine::AssetFolders::Root());
    if (content != record.content) {
        throw RecordError(fmt::format(
            "the record was made with another version of the content ({}, this content is {} "
            "in {}): it would not play the same, so it is not replayed",
            record.content, content, engine::AssetFolders::Root().string()));
    }
    pilot_ = std::make_unique<RecordedPilot>(record.inputs);
}

// The universal time is fixed once, in whole seconds, so the world and a record kept later hold
// the same value.
Session::Session(const SessionOptions& options, std::uint32_t seed,
                 const engine::PreferenceMap* save)
    : driver_({options.frameTime, seed}),
      seed_(seed),
      levelTimeLimit_(options.levelTimeLimit),
      utcTime_(options.utcTime.value_or(
          std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()))) {
    engine::World& world = World();
    if (!options.assetsDir.empty()) {
        engine::AssetFolders::SetRoot(options.assetsDir);
    }
    world.Service<engine::ResourceCache>().ShareParsedFiles(options.parsedFiles);
    InstallGame(world);
    // The store goes in before the save is copied, because PlayerPrefs::Store() is where the
    // values land.
    if (options.store) {
        world.Service<engine::WorldPreferenceStore>().Install(options.store);
    }
    if (save) {
        engine::PreferenceStore& store = *engine::PlayerPrefs::Store();
        for (const auto& [key, value] : *save) {
            store.Set(key, value);
        }
    }
    auto& analytics = world.Service<engine::AnalyticsLog>();
    if (options.analyticsFolder.empty()) {
        analytics.KeepInMemoryOnly();
    } else {
        analytics.SetFolder(options.analyticsFolder);
    }
    // Retention depends on the universal time: a replay must see the one its record saw.
    world.Service<VarnLibrary::UtcClock>().Set(utcTime_);
    controls_ = std::make_unique<Controls>(world, options.frameTime);
    tally_ = std::make_unique<LevelTally>(world);
    view_ = std::make_unique<SceneView>(world);
}

// Defined here because the header only declares LevelTally, and unique_ptr needs the complete type
// to delete it.
Session::~Session() = default;

void Session::KeepRecord() {
    if (booted_) {
        throw std::logic_error("a session's record is kept from its first frame on");
    }
    record_.emplace();
    record_->content = ContentFingerprint(engine::AssetFolders::Root());
    record_->seed = seed_;
    record_->frameTime = driver_.FrameTime();
    record_->utcStart = utcTime_;
    record_->prefs = engine::PlayerPrefs::Store()->Values();
    // Controls gets a pointer into record_, so record_ must stay in place for as long as inputs
    // are kept.
    controls_->KeepInputs(&record_->inputs);
}

SessionRecord Session::Record() const {
    if (!record_) {
        throw std::logic_error("the session keeps no record");
    }
    SessionRecord record = *record_;
    // The count is set in the copy alone, so a record can be taken in mid-play and again later.
    record.frames = Frames();
    return record;
}

void Session::Step() {
    engine::World& world = World();
    if (!booted_) {
        booted_ = true;
        if (!driver_.LoadScene(kScene)) {
            throw std::runtime_error(fmt::format("cannot load the scene '{}'", kScene));
        }
    }
    // The pilot may run frames itself while acting. The world is stepped here only if the frame
    // count has not moved, or the session would run a frame too many.
    const std::int64_t before = world.GetClock().frameCount;
    pilot_->Act(*controls_);
    if (world.GetClock().frameCount == before) {
        world.Step(driver_.FrameTime());
    }
    // The app analytics check completes on a worker thread; waiting for it here hands its
    // result to the same frame in every run.
    world.Service<engine::AppAnalytics>().WaitForChecks();
}

PlayOutcome Session::PlayLevels(
    int levels, const std::function<void(const LevelSummary&, bool ended)>& onLevel) {
    // The target counts from the levels already ended: with 3 ended and 2 asked for, the loop runs
    // until there are 5.
    const std::size_t target = tally_->Ended().size() + static_cast<std::size_t>(levels);
    double levelStart = PlayedSeconds();
    double nextProgress = levelStart + 1.0;
    while (tally_->Ended().size() < target) {
        const std::size_t ended = tally_->Ended().size();
        Step();
        const double now = PlayedSeconds();
        if (tally_->Ended().size() > ended) {
            if (onLevel) {
                onLevel(tally_->Ended().back(), true);
            }
            // The next level's time starts here. With a limit of 600 s and a level ended at 42.5
            // s, the next one counts as stuck once play passes 642.5 s.
            levelStart = now;
            nextProgress = now + 1.0;
        } else if (now - levelStart > levelTimeLimit_) {
            const LevelSummary& level = tally_->Current();
            return {false, fmt::format("level {} ({}) did not end within {} s of play: {}",
                                       level.level, level.stage.empty() ? "no stage" : level.stage,
                                       levelTimeLimit_, view_->Describe())};
        } else if (onLevel && now >= nextProgress) {
            onLevel(tally_->Current(), false);
            // Counted from now and not from the missed mark, so a step that covers several seconds
            // gives one progress call, not a burst.
            nextProgress = now + 1.0;
        }
    }
    return {};
}

void Session::RunTo(std::int64_t frames) {
    while (Frames() < frames) {
        Step();
    }
}

const std::vector<LevelSummary>& Session::Summaries() const {
    return tally_->Ended();
}

const LevelSummary& Session::CurrentLevel() const {
    return tally_->Current();
}

double Session::PlayedSeconds() const {
    // Multiplied from the frame count, not summed up, so rounding errors do not pile up: 90 frames
    // at 1/60 s give 1.5 s.
    return static_cast<double>(Frames()) * driver_.FrameTime();
}

}  // namespace session
