/*
 * Writes a session record as text and reads it back with strict checks. The reader tells lines
 * apart by place and key: the first is the header, one with "frames" ends the record, and those
 * between are inputs. ReadSessionRecord wraps each parsed line in a LineReader, whose typed
 * getters turn a missing or unfit value into a RecordError with source and line number. The keys
 * written by InputLine and WriteSessionRecord must stay the same as those ReadInput and ReadHeader
 * look for.
 */
#include "session/SessionRecord.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/UtcTimeText.h"
#include "session/PreferenceJson.h"

namespace session {
namespace {

using Json = nlohmann::ordered_json;

// ReadHeader compares the first line with this text, so changing it makes existing records
// unreadable.
constexpr std::string_view kFormatName = "frostline session";

Json Point(engine::Vector2 point) {
    return Json::array({point.x, point.y});
}

Json InputLine(const RecordedInput& input) {
    // The inner pair makes this an object with one key, and ordered_json keeps the keys as added.
    // A touch reads {"frame":12,"down":[100.0,50.0]}.
    Json line{{"frame", input.frame}};
    switch (input.kind) {
        case RecordedInput::Kind::Press:
            line["press"] = input.target;
            line["control"] = input.control;
            line["at"] = Point(input.point);
            // A press holds either "pressed" or "refused". The refusal is written even when empty,
            // since ReadInput demands it wherever "pressed" is missing.
            if (input.pressed) {
                line["pressed"] = true;
            } else {
                line["refused"] = input.refusal;
            }
            break;
        case RecordedInput::Kind::PointerDown:
            line["down"] = Point(input.point);
            break;
        case RecordedInput::Kind::PointerUp:
            line["up"] = Point(input.point);
            break;
    }
    return line;
}

// Reads one line's fields, reporting the first fault with where it is.
class LineReader {
  public:
    LineReader(std::string_view source, int number, const Json& line)
        : source_(source), number_(number), line_(line) {}

    // Being noreturn, it lets the getters use a value right after the check that would have
    // failed.
    [[noreturn]] void Fail(std::string_view what) const {
        throw RecordError(fmt::format("{} line {}: {}", source_, number_, what));
    }
    bool Has(const char* key) const { return line_.contains(key); }
    const Json& Get(const char* key) const {
        // Checked first because operator[] on a const Json must not be given a key that is
        // missing.
        if (!line_.contains(key)) {
            Fail(fmt::format("\"{}\" is missing", key));
        }
        return line_[key];
    }
    std::string String(const char* key) const {
        const Json& value = Get(key);
        if (!value.is_string()) {
            Fail(fmt::format("\"{}\" must be text", key));
        }
        return value.get<std::string>();
    }
    // Both bounds are included, and 5.0 is refused because it parses as a floating-point number.
    // Integers too large for int64 turn negative here: 18446744073709551615 reads as -1 and falls
    // below the minimum, which is 0 or more in the calls below.
    std::int64_t Integer(const char* key, std::int64_t min, std::int64_t max) const {
        const Json& value = Get(key);
        if (!value.is_number_integer() || value.get<std::int64_t>() < min ||
            value.get<std::int64_t>() > max) {
            Fail(fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
        }
        return value.get<std::int64_t>();
    }
    engine::Vector2 Point(const char* key) const {
        const Json& value = Get(key);
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() ||
            !value[1].is_number()) {
            Fail(fmt::format("\"{}\" must be a screen point [x, y]", key));
        }
        return {value[0].get<float>(), value[1].get<float>()};
    }

  private:
    std::string_view source_;
    int number_;
    // Only a reference, so the parsed line must outlive its reader.
    const Json& line_;
};

SessionRecord ReadHeader(const LineReader& header) {
    if (!header.Has("record") || header.Get("record") != kFormatName) {
        header.Fail("not a session record of frostline play --record");
    }
    // The version is checked before the other fields, so a record of another format is reported as
    // such and not as one with a missing field.
    if (header.Integer("version", 0, INT32_MAX) != SessionRecord::kFormatVersion) {
        header.Fail(fmt::format("a session record of format {}; this frostline reads format {}",
                                header.Get("version").dump(), SessionRecord::kFormatVersion));
    }
    SessionRecord record;
    record.content = header.String("content");
    record.seed = static_cast<std::uint32_t>(header.Integer("seed", 0, UINT32_MAX));
    const Json& frameTime = header.Get("frameTime");
    // Zero is refused and exactly 1 is accepted.
    if (!frameTime.is_number() || !(frameTime.get<double>() > 0.0) ||
        frameTime.get<double>() > 1.0) {
        header.Fail("\"frameTime\" must be a number of seconds above 0, at most 1");
    }
    // The float was widened to double for writing, so narrowing it again gives back the very frame
    // time of the recorded session.
    record.frameTime = frameTime.get<float>();
    const std::optional<std::chrono::sys_seconds> utc =
        VarnLibrary::ParseUtcTime(header.String("utc"));
    if (!utc) {
        header.Fail("\"utc\" must be a universal time as 2024-05-01T09:30:00Z");
    }
    record.utcStart = *utc;
    // Only the converter's invalid_argument is reworded here. If "prefs" is missing, Get throws a
    // RecordError, which passes through unchanged.
    try {
        record.prefs = PreferencesFromJson(header.Get("prefs"));
    } catch (const std::invalid_argument& error) {
        header.Fail(fmt::format("\"prefs\" {}", error.what()));
    }
    return record;
}

RecordedInput ReadInput(const LineReader& line, std::int64_t lastFrame) {
    RecordedInput input;
    // Frames may repeat but not go back: after an input at frame 40, another at 40 is read and one
    // at 39 is refused. The first input can name frame 1 at the earliest.
    input.frame = line.Integer("frame", std::max<std::int64_t>(lastFrame, 1), INT64_MAX);
    if (line.Has("press")) {
        input.kind = RecordedInput::Kind::Press;
        input.target = line.String("press");
        input.control = line.String("control");
        input.point = line.Point("at");
        // The key's presence decides, not its value.
        input.pressed = line.Has("pressed");
        if (!input.pressed) {
            input.refusal = line.String("refused");
        }
    } else if (line.Has("down")) {
        input.kind = RecordedInput::Kind::PointerDown;
        input.point = line.Point("down");
    } else if (line.Has("up")) {
        input.kind = RecordedInput::Kind::PointerUp;
        input.point = line.Point("up");
    } else {
        line.Fail("an input is a \"press\", a pointer \"down\" or \"up\"");
    }
    return input;
}

}  // namespace

void WriteSessionRecord(const SessionRecord& record, std::ostream& out) {
    const Json header{{"record", kFormatName},
                      {"version", SessionRecord::kFormatVersion},
                      {"content", record.content},
                      {"seed", record.seed},
                      {"frameTime", record.frameTime},
                      {"utc", VarnLibrary::FormatUtcTime(record.utcStart)},
                      {"prefs", PreferencesToJson(record.prefs)}};
    const auto write = [&out](const Json& line) {
        // An indent of -1 keeps the object on one line, with line breaks inside strings escaped.
        // Bytes that are not valid UTF-8 are replaced, where the default handler would throw
        // halfway through the record.
        out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    };
    write(header);
    for (const RecordedInput& input : record.inputs) {
        write(InputLine(input));
    }
    // This line also marks the record as complete: the reader refuses one that ends without it.
    write(Json{{"frames", record.frames}});
}

SessionRecord ReadSessionRecord(std::istream& in, std::string_view source) {
    std::optional<SessionRecord> record;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        Json json;
        try {
            // A blank line before the frame count fails here too, as empty text is not JSON.
            json = Json::parse(text);
        } catch (const Json::parse_error& error) {
            throw RecordError(
                fmt::format("{} line {}: not JSON ({})", source, number, error.what()));
        }
        const LineReader line(source, number, json);
        if (!json.is_object()) {
            line.Fail("each line must be a JSON object");
        }
        if (!record) {
            record = ReadHeader(line);
        } else if (line.Has("frames")) {
            // The session must have run at least as far as its last input: with that at frame 90,
            // a count of 89 is refused.
            const std::int64_t lastFrame = record->inputs.empty() ? 0 : record->inputs.back().frame;
            record->frames = line.Integer("frames", lastFrame, INT64_MAX);
            if (std::getline(in, text) && !text.empty()) {
                throw RecordError(fmt::format("{} line {}: nothing may follow the frame count",
                                              source, number + 1));
            }
            // Moved out of the optional, which spares a copy of the inputs.
            return std::move(*record);
        } else {
            record->inputs.push_back(
                ReadInput(line, record->inputs.empty() ? 0 : record->inputs.back().frame));
        }
    }
    if (!record) {
        throw RecordError(fmt::format("{}: empty, not a session record", source));
    }
    // Reached when the lines ran out without a "frames" line, as when writing was interrupted.
    throw RecordError(
        fmt::format("{}: cut short after line {}, before the frame count", source, number));
}

}  // namespace session
