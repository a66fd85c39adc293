/*
 * Plays bot sessions, then feeds their records to new sessions and compares the traces. Play
 * returns record and trace as text, Read parses the record, and Replay runs it for the recorded
 * number of frames under a fresh trace writer. Going through text on the way means that anything
 * the record format loses shows up as a differing trace. The last test removes an input to see a
 * replay stop with an error instead.
 */
#include <memory>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/MemoryPreferenceStore.h"
#include "session/Session.h"
#include "session/SessionRecord.h"
#include "session/TraceWriter.h"

namespace session {
namespace {

using ::testing::HasSubstr;

// The search resumes one character after the start of a match, so overlapping matches would be
// counted too.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Both members are plain text, so they outlive the session and the streams they were taken from.
struct Played {
    std::string record;
    std::string trace;
};

// A bot session with its record and trace, as play --record --trace writes them.
Played Play(const SessionOptions& options, int levels) {
    Session game(options);
    // Asked for before the first frame is played, so that the record covers the session from its
    // start.
    game.KeepRecord();
    std::ostringstream trace;
    {
        // The writer lives in an inner block: it is gone before the trace text is taken, while the
        // session whose world it watches still exists. Replay does the same, which keeps the two
        // traces comparable from first to last byte.
        const TraceWriter writer(game.World(), trace);
        const PlayOutcome outcome = game.PlayLevels(levels);
        EXPECT_TRUE(outcome.finished) << outcome.stuck;
    }
    std::ostringstream record;
    WriteSessionRecord(game.Record(), record);
    return {record.str(), trace.str()};
}

SessionRecord Read(const std::string& text) {
    std::istringstream in(text);
    return ReadSessionRecord(in, "test record");
}

std::string Replay(const SessionRecord& record) {
    // The options are defaults on purpose: the bot, shop, seed and store of the first session are
    // not passed on, so whatever the replay needs must come from the record.
    Session game(record, SessionOptions{});
    std::ostringstream trace;
    {
        const TraceWriter writer(game.World(), trace);
        // Runs to the recorded frame count rather than to the last input, because the trace goes
        // on after that input.
        game.RunTo(record.frames);
    }
    return trace.str();
}

TEST(ReplayTest, AReplayWritesTheRecordedSessionsTraceByteForByte) {
    SessionOptions options;
    options.bot = BotKind::Human;
    options.shop = ShopPolicy::Greedy;
    options.seed = 9;
    const Played played = Play(options, 3);
    // Three levels: the onboarding, then two from the home screen, each ending in a reload;
    // coins spent on upgrades between them.
    EXPECT_EQ(Count(played.trace, R"("record":"ActivityComplete")"), 3);
    // One preparation belongs to the first level and the other two to the reloads that follow; the
    // reload after the third level is not reached.
    EXPECT_EQ(Count(played.trace, R"("record":"ActivityPrepare")"), 3) << "two reloads";
    EXPECT_THAT(played.trace, HasSubstr(R"("record":"AddToWallet","fields":{"Amount":-)"))
        << "a purchase";
    EXPECT_THAT(played.trace, HasSubstr(R"("log":"info")"));

    EXPECT_EQ(Replay(Read(played.record)), played.trace);
}

TEST(ReplayTest, AReplayStartsFromTheSaveTheRecordBeganOnAndBuysTheSameSkin) {
    // A returning player with coins and a skin on offer in the skins menu.
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    // These values are set before the session is made, so they form the save that the record has
    // to carry.
    store->SetInt("LevelsCleared", 1);
    store->SetInt("TrackLevelIndex", 1);
    store->SetInt("WalletBalance", 5000);
    store->SetInt("Skin_Aurora_1", 1);
    SessionOptions options;
    options.bot = BotKind::Perfect;
    options.shop = ShopPolicy::Saver;
    options.store = store;
    options.seed = 4;
    const Played played = Play(options, 2);
    EXPECT_THAT(played.trace, HasSubstr(R"("record":"PlayerSkinChanged")"));
    EXPECT_THAT(played.trace, HasSubstr(R"("record":"AddToWallet","fields":{"Amount":-250})"))
        << "the skin bought";
    EXPECT_EQ(store->GetInt("Skin_Aurora_1"), 2);
    // The purchase has changed the store by now, but the record must still hold the balance from
    // before play, or the replay would start with the wrong coins.
    EXPECT_EQ(Read(played.record).prefs.at("WalletBalance"), engine::PreferenceValue(5000));

    // The store is not handed to the replay, so the skin can only be bought again if the recorded
    // preferences were restored.
    EXPECT_EQ(Replay(Read(played.record)), played.trace);
}

TEST(ReplayTest, ARecordThatMeetsAnotherGameStopsWhereItParts) {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    store->SetInt("LevelsCleared", 1);
    store->SetInt("TrackLevelIndex", 1);
    SessionOptions options;
    options.bot = BotKind::Perfect;
    options.store = store;
    SessionRecord record = Read(Play(options, 1).record);
    ASSERT_FALSE(record.inputs.empty());
    ASSERT_THAT(record.inputs.front().control, HasSubstr("PlayButton"));
    // Without the press on play, the level never starts, and the first move press finds no
    // button on the screen.
    const std::int64_t firstMove = record.inputs[1].frame;
    record.inputs.erase(record.inputs.begin());

    Session game(record, SessionOptions{});
    try {
        game.RunTo(record.frames);
        // Reached only if the replay runs through without noticing the missing press.
        FAIL() << "replayed";
    } catch (const ReplayDiverged& error) {
        EXPECT_THAT(error.what(), HasSubstr("frame " + std::to_string(firstMove)));
        EXPECT_THAT(error.what(), HasSubstr("FigureButtons"));
    }
}

}  // namespace
}  // namespace session
