/*
 * Checks the text format of a session record in both directions. Sample builds a record with many
 * kinds of content and Written turns it into text. One test reads that text back and compares the
 * fields, the other alters it in one place at a time and expects a RecordError that names the
 * source and the trouble. The expected line numbers depend on how many inputs Sample holds, so
 * changing it means revisiting them.
 */
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "session/SessionRecord.h"

namespace session {
namespace {

using ::testing::HasSubstr;

// The values are chosen to expose lossy conversion. The seed 4000000000 is above 2147483647, the
// largest signed 32-bit number; 1/60, 1/3 and 0.1 have no exact binary form, so too few digits
// would change them; the preferences cover an int, a float and a text with non-ASCII letters.
SessionRecord Sample() {
    SessionRecord record;
    record.content = "fnv1a64:0123456789abcdef";
    record.seed = 4000000000u;
    record.frameTime = 1.0f / 60.0f;
    record.utcStart =
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{9};
    record.prefs = {
        {"LevelsCleared", 3}, {"SkinUnlockProgress", 0.1f}, {"PlayerName", std::string("Zoë 雪")}};
    RecordedInput press;
    press.frame = 12;
    press.target = "HomeScreen/View/PlayButton";
    press.control = "Game/UI/Canvas/HomeScreen/View/PlayButton";
    press.pressed = true;
    press.point = {540.5f, 1 / 3.0f};
    RecordedInput refused = press;
    // Frame 40 is shared with the pointer inputs below: frames may repeat from one input to the
    // next, but not go back.
    refused.frame = 40;
    refused.pressed = false;
    refused.refusal = "'Game/UI/Canvas/HomeScreen/View/PlayButton' is not interactable";
    RecordedInput down;
    down.kind = RecordedInput::Kind::PointerDown;
    down.frame = 40;
    down.point = {270.0f, 480.25f};
    RecordedInput up = down;
    up.kind = RecordedInput::Kind::PointerUp;
    record.inputs = {press, refused, down, up};
    record.frames = 300;
    return record;
}

// The text has six lines for Sample: the header, four inputs and the closing frame count.
std::string Written(const SessionRecord& record) {
    std::ostringstream out;
    WriteSessionRecord(record, out);
    return out.str();
}

TEST(SessionRecordTest, ReadsBackExactlyWhatWasWritten) {
    const SessionRecord record = Sample();
    std::istringstream in(Written(record));
    const SessionRecord read = ReadSessionRecord(in, "sample");
    EXPECT_EQ(read.content, record.content);
    EXPECT_EQ(read.seed, record.seed);
    // Plain equality rather than a tolerance, since a slightly different frame time would let a
    // long replay drift.
    EXPECT_EQ(read.frameTime, record.frameTime) << "bit for bit";
    EXPECT_EQ(read.utcStart, record.utcStart);
    EXPECT_EQ(read.prefs, record.prefs);
    EXPECT_EQ(read.inputs, record.inputs);
    EXPECT_EQ(read.frames, record.frames);
}

TEST(SessionRecordTest, ARecordThatCannotBeReplayedSaysWhereAndWhy) {
    const std::string good = Written(Sample());
    // The newline is kept, so the header is a complete line and the record ends cleanly after it.
    const std::string header = good.substr(0, good.find('\n') + 1);
    // Changes the first occurrence only, in a fresh copy of the good text. If the wanted text is
    // absent, find gives npos and string::replace throws, so a case cannot silently test an
    // undamaged record.
    const auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "empty, not a session record"},
        {"not json\n", "line 1: not JSON"},
        {R"({"record":"something else"})"
         "\n",
         "line 1: not a session record"},
        {replace(R"("version":1)", R"("version":2)"), "format 2; this frostline reads format 1"},
        {replace(R"("seed":4000000000)", R"("seed":-1)"),
         "line 1: \"seed\" must be a whole number"},
        {replace(R"("utc":"2026-12-24T09:00:00Z")", R"("utc":"yesterday")"), "\"utc\" must be"},
        {replace(R"({"int":3})", R"({"int":"3"})"), "'LevelsCleared': an int must be"},
        {header, "cut short after line 1"},
        {good.substr(0, good.rfind("{\"frames\"")), "cut short after line 5"},
        {replace(R"({"frame":40,"press")", R"({"frame":4,"press")"),
         "line 3: \"frame\" must be a whole number from 12"},
        {replace(R"("down":[270.0,480.25])", R"("down":[270.0])"),
         "line 4: \"down\" must be a screen point"},
        {replace(R"({"frames":300})", R"({"frames":300}
{"frame":301})"),
         "line 7: nothing may follow"},
    };
    for (const auto& c : cases) {
        // Shows the damaged text with a failure, as the cases have no names.
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        try {
            ReadSessionRecord(in, "play.record");
            // Not fatal, so the remaining cases still run after one that was wrongly accepted.
            ADD_FAILURE() << "read";
        } catch (const RecordError& error) {
            EXPECT_THAT(error.what(), HasSubstr("play.record"));
            EXPECT_THAT(error.what(), HasSubstr(c.error));
        }
    }
}

}  // namespace
}  // namespace session
