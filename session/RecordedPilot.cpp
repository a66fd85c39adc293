/*
 * Feeds recorded inputs back into the controls, frame by frame. Act plays the inputs due in the
 * coming frame and leaves later ones for a later call, with next_ marking how far it has come.
 * Replay performs one input and, for a press, compares the result with the record and throws if
 * they differ.
 */
#include "session/RecordedPilot.h"

#include <fmt/format.h>

#include "session/Session.h"

namespace session {
namespace {

std::string Outcome(bool pressed, const std::string& control, engine::Vector2 point,
                    const std::string& refusal) {
    return pressed ? fmt::format("pressed '{}' at ({}, {})", control, point.x, point.y)
                   : fmt::format("refused ({})", refusal);
}

}  // namespace

void RecordedPilot::Act(Controls& controls) {
    // The frame is asked for again before each input, since a press may run it. With inputs at 5,
    // 5 and 9 and the next frame staying 5, two are played and the third waits.
    while (next_ < inputs_.size() && inputs_[next_].frame == controls.NextFrame()) {
        Replay(controls, inputs_[next_++]);
    }
    // An input for a frame already gone would never match above and would hold up those after it.
    if (next_ < inputs_.size() && inputs_[next_].frame < controls.NextFrame()) {
        throw ReplayDiverged(fmt::format(
            "frame {}: an input was recorded after a press that ran the frame; the record is "
            "not one a session wrote",
            inputs_[next_].frame));
    }
}

void RecordedPilot::Replay(Controls& controls, const RecordedInput& input) {
    switch (input.kind) {
        case RecordedInput::Kind::Press: {
            const engine::PressResult result = controls.Press(input.target);
            // Points are compared exactly, without tolerance; for a refused press the reason is
            // compared instead.
            const bool same =
                result.control == input.control && result.pressed == input.pressed &&
                (input.pressed ? result.point.x == input.point.x && result.point.y == input.point.y
                               : result.refusal == input.refusal);
            if (!same) {
                throw ReplayDiverged(fmt::format(
                    "frame {}: the press on '{}' {} when recorded, {} now", input.frame,
                    input.target, Outcome(input.pressed, input.control, input.point, input.refusal),
                    result.control.empty()
                        ? fmt::format("found nothing ({})", result.refusal)
                        : Outcome(result.pressed, result.control, result.point, result.refusal)));
            }
            break;
        }
        case RecordedInput::Kind::PointerDown:
            controls.PointerDown(input.point);
            break;
        case RecordedInput::Kind::PointerUp:
            controls.PointerUp(input.point);
            break;
    }
}

}  // namespace session
