/*
 * Turns injected events into the input of one frame. The Inject methods only queue; the world's
 * Input phase then calls BeginFrame, which replays the queue into the state that queries read, so
 * an event injected after that phase shows in the next frame.
 */
#include "engine/input/InputState.h"

#include "engine/loop/World.h"

namespace engine {

InputState::InputState(World& world) {
    // The hook captures this, so its handle is a member and ends with the object.
    frameHook_ = world.AddFrameHook(FramePhase::Input, [this] { BeginFrame(); });
}

void InputState::InjectPointerDown(Vector2 position) {
    queued_.push_back({Kind::PointerDown, position, KeyCode::None});
}
void InputState::InjectPointerMove(Vector2 position) {
    queued_.push_back({Kind::PointerMove, position, KeyCode::None});
}
void InputState::InjectPointerUp(Vector2 position) {
    queued_.push_back({Kind::PointerUp, position, KeyCode::None});
}
void InputState::InjectKeyDown(KeyCode key) {
    queued_.push_back({Kind::KeyDown, {}, key});
}
void InputState::InjectKeyUp(KeyCode key) {
    queued_.push_back({Kind::KeyUp, {}, key});
}
void InputState::InjectText(std::string text) {
    queuedText_ += text;
}

void InputState::BeginFrame() {
    // Down, up and text last one frame; held keys and the position carry over.
    pointerDown_ = false;
    pointerUp_ = false;
    keysDown_.clear();
    keysUp_.clear();
    typedText_ = std::move(queuedText_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    queuedText_.clear();
    // Replayed in order: a press and release queued together set both down and up and leave held
    // false.
    for (const Event& event : queued_) {
        switch (event.kind) {
            case Kind::PointerDown:
                pointerDown_ = true;
                pointerHeld_ = true;
                pointerPosition_ = event.position;
                break;
            case Kind::PointerMove:
                pointerPosition_ = event.position;
                break;
            case Kind::PointerUp:
                pointerUp_ = true;
                pointerHeld_ = false;
                pointerPosition_ = event.position;
                break;
            case Kind::KeyDown:
                keysDown_.insert(event.key);
                keysHeld_.insert(event.key);
                break;
            case Kind::KeyUp:
                keysUp_.insert(event.key);
                keysHeld_.erase(event.key);
                break;
        }
    }
    queued_.clear();
}

}  // namespace engine
