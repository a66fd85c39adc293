#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/storage/PreferenceStore.h"

namespace session {

// One input of a recorded session, applied in the frame it names.
struct RecordedInput {
    enum class Kind { Press, PointerDown, PointerUp };

    Kind kind = Kind::Press;
    // The world's number of the frame that takes the input.
    std::int64_t frame = 0;
    // A press: what it named (an object path or a label), the control that found, whether the
    // control took the press, and why not.
    std::string target;
    std::string control;
    bool pressed = false;
    std::string refusal;
    // Where the finger touched, in screen coordinates.
    engine::Vector2 point;

    friend bool operator==(const RecordedInput&, const RecordedInput&) = default;
};

// A played session as its inputs: with the seed, the frame time, the universal time, the save
// it began on and the content it ran, a replay plays it again exactly.
struct SessionRecord {
    static constexpr int kFormatVersion = 1;

    // ContentFingerprint of the content folder.
    std::string content;
    std::uint32_t seed = 0;
    float frameTime = 1.0f / 60.0f;
    std::chrono::sys_seconds utcStart{};
    engine::PreferenceMap prefs;
    // In the order they were applied.
    std::vector<RecordedInput> inputs;
    // Frames the session ran.
    std::int64_t frames = 0;
};

// A record that cannot be read: the source and line, and what is wrong there.
class RecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// JSON lines: the header, one line per input, then the frame count.
void WriteSessionRecord(const SessionRecord& record, std::ostream& out);
// source names the record in errors (its file).
SessionRecord ReadSessionRecord(std::istream& in, std::string_view source);

}  // namespace session
