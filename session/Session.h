#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/HeadlessDriver.h"
#include "session/BotProfile.h"
#include "session/Controls.h"
#include "session/LevelSummary.h"
#include "session/SceneView.h"
#include "session/SessionRecord.h"
#include "session/ShopPolicy.h"

namespace engine {
class ParsedFiles;
class PreferenceStore;
}  // namespace engine

namespace session {

class LevelTally;

struct SessionOptions {
    // Seeds the game's random source and, apart from it, the bot's choices.
    std::uint32_t seed = 1;
    BotKind bot = BotKind::Human;
    ShopPolicy shop = ShopPolicy::None;
    // The save to play on; null plays on a fresh one in memory.
    std::shared_ptr<engine::PreferenceStore> store;
    // The content folder; empty takes the one the game finds from the working directory.
    std::filesystem::path assetsDir;
    // Where analytics events are appended; empty keeps them in memory.
    std::filesystem::path analyticsFolder;
    float frameTime = 1.0f / 60.0f;
    // Seconds of play (frames times the frame time) after which a level that has not ended is
    // stuck: the bot or the content cannot finish it.
    double levelTimeLimit = 600.0;
    // The universal time the game sees all session long; none takes the time of the start.
    std::optional<std::chrono::sys_seconds> utcTime;
    // Content documents shared with other sessions reading the same files; none parses alone.
    std::shared_ptr<engine::ParsedFiles> parsedFiles;
};

// What came of playing levels: all of them ended, or one is stuck, and why.
struct PlayOutcome {
    bool finished = true;
    std::string stuck;
};

// The replayed game did something else than the recorded one: the frame and what differed.
class ReplayDiverged : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One game of the "Game" scene without a window, on a world of its own: a bot plays it through
// the real screens, or a record's inputs play it again. Everything it keeps belongs to its
// world, so sessions run side by side, one per thread. Frame by frame, the pilot acts on the
// frame about to run, then the frame runs.
class Session {
  public:
    // A bot plays on the options' save.
    explicit Session(const SessionOptions& options);
    // The record's inputs play again, on a copy of the save it began on; the options give the
    // content folder (checked against the record's) and the analytics folder. Throws
    // RecordError when the record was made with other content.
    Session(const SessionRecord& record, const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    engine::World& World() { return driver_.GetWorld(); }

    // Keeps the inputs from now on, with what a replay needs; only before the first frame.
    void KeepRecord();
    // The record kept, up to the frames run so far.
    SessionRecord Record() const;

    // Plays until `levels` more levels have ended (each with its ActivityComplete); stops when
    // one has not ended within the level time limit. onLevel hears of each ended level, and
    // progress of the one under way once per second of play.
    PlayOutcome PlayLevels(
        int levels, const std::function<void(const LevelSummary&, bool ended)>& onLevel = {});
    // Runs until the world has run this many frames in all; a replay runs its record's count.
    // Throws ReplayDiverged when a recorded press meets another game.
    void RunTo(std::int64_t frames);

    // The levels ended so far, and the one under way.
    const std::vector<LevelSummary>& Summaries() const;
    const LevelSummary& CurrentLevel() const;
    std::int64_t Frames() const { return driver_.GetWorld().GetClock().frameCount; }
    // The frames run, in seconds.
    double PlayedSeconds() const;

  private:
    Session(const SessionOptions& options, std::uint32_t seed, const engine::PreferenceMap* save);
    void Step();

    engine::HeadlessDriver driver_;
    std::uint32_t seed_;
    double levelTimeLimit_;
    std::chrono::sys_seconds utcTime_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<LevelTally> tally_;
    std::unique_ptr<Pilot> pilot_;
    std::unique_ptr<SceneView> view_;
    std::optional<SessionRecord> record_;
    bool booted_ = false;
};

}  // namespace session
