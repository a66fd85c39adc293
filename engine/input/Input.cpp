/*
 * Answers static queries from the InputState service of the current world, so each call needs a
 * current world. Mouse button 0 and a single emulated touch read the same pointer; other buttons
 * give false.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

const InputState& State() {
    return World::Current().Service<InputState>();
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().PointerDown();
}
bool Input::GetMouseButton(int button) {
    return button == 0 && State().PointerHeld();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().PointerUp();
}
Vector2 Input::MousePosition() {
    return State().PointerPosition();
}

// The release frame still counts, so a caller that loops over touches sees the Ended phase.
int Input::TouchCount() {
    const InputState& state = State();
    return state.PointerHeld() || state.PointerUp() ? 1 : 0;
}

// Began wins when press and release fall in one frame. Without a touch the result is Moved at the
// last position.
Touch Input::GetTouch(int /*index*/) {
    const InputState& state = State();
    Touch touch;
    touch.position = state.PointerPosition();
    touch.phase = state.PointerDown() ? Touch::Phase::Began
                  : state.PointerUp() ? Touch::Phase::Ended
                                      : Touch::Phase::Moved;
    return touch;
}

bool Input::GetKeyDown(KeyCode key) {
    return State().KeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    return State().KeyHeld(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().KeyUp(key);
}
bool Input::AnyKeyDown() {
    return State().AnyKeyDown();
}
const std::string& Input::InputString() {
    return State().TypedText();
}

}  // namespace engine
