#include "session/Controls.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/input/InputState.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

namespace session {

Controls::Controls(engine::World& world, float frameTime) : world_(world), frameTime_(frameTime) {}

std::int64_t Controls::NextFrame() const {
    return world_.GetClock().frameCount + 1;
}

engine::PressResult Controls::Press(std::string_view pathOrLabel) {
    const std::int64_t frame = NextFrame();
    return Noted(frame, pathOrLabel, engine::PressPath::Press(world_, pathOrLabel, frameTime_));
}

engine::PressResult Controls::Press(engine::Selectable& control) {
    // A hidden control is one the path would not find: nothing happens, as there.
    if (!control.GetGameObject()->ActiveInHierarchy()) {
        engine::PressResult refused;
        refused.refusal =
            fmt::format("'{}' is hidden", engine::PressPath::PathOf(*control.GetGameObject()));
        return refused;
    }
    const std::int64_t frame = NextFrame();
    engine::PressResult result = engine::PressPath::Press(world_, control, frameTime_);
    const std::string target = result.control;
    return Noted(frame, target, std::move(result));
}

engine::PressResult Controls::Noted(std::int64_t frame, std::string_view target,
                                    engine::PressResult result) {
    // A press the path refused before finding a control touched nothing; every other one is
    // played again, refusals included, since laying out the canvas to find a control's centre
    // may already have changed what the next frame sees.
    if (!result.control.empty()) {
        RecordedInput press;
        press.frame = frame;
        press.target = target;
        press.control = result.control;
        press.pressed = result.pressed;
        press.refusal = result.refusal;
        press.point = result.point;
        Note(std::move(press));
    }
    return result;
}

void Controls::PointerDown(engine::Vector2 point) {
    world_.Service<engine::InputState>().InjectPointerDown(point);
    NotePointer(RecordedInput::Kind::PointerDown, point);
}

void Controls::PointerUp(engine::Vector2 point) {
    world_.Service<engine::InputState>().InjectPointerUp(point);
    NotePointer(RecordedInput::Kind::PointerUp, point);
}

void Controls::NotePointer(RecordedInput::Kind kind, engine::Vector2 point) {
    RecordedInput pointer;
    pointer.kind = kind;
    pointer.frame = NextFrame();
    pointer.point = point;
    Note(std::move(pointer));
}

void Controls::Note(RecordedInput input) {
    if (inputs_) {
        inputs_->push_back(std::move(input));
    }
}

}  // namespace session
