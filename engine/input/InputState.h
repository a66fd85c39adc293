#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class World;

// The pointer and keys of one world. Events are injected at any time (by the window, the
// headless driver or a test) and become this frame's state at the frame's input phase, so
// everything during one frame sees the same input.
class InputState {
  public:
    explicit InputState(World& world);

    // Screen coordinates in pixels, origin bottom-left like the familiar engine.
    void InjectPointerDown(Vector2 position);
    void InjectPointerMove(Vector2 position);
    void InjectPointerUp(Vector2 position);
    void InjectKeyDown(KeyCode key);
    void InjectKeyUp(KeyCode key);
    // Typed characters (UTF-8); '\b' deletes the previous character, '\n' ends a text entry.
    void InjectText(std::string text);

    bool PointerDown() const { return pointerDown_; }
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerUp() const { return pointerUp_; }
    Vector2 PointerPosition() const { return pointerPosition_; }
    bool KeyDown(KeyCode key) const { return keysDown_.contains(key); }
    bool KeyHeld(KeyCode key) const { return keysHeld_.contains(key); }
    bool KeyUp(KeyCode key) const { return keysUp_.contains(key); }
    bool AnyKeyDown() const { return !keysDown_.empty() || pointerDown_; }
    // The characters typed this frame.
    const std::string& TypedText() const { return typedText_; }

  private:
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        Vector2 position;
        KeyCode key;
    };

    void BeginFrame();

    std::vector<Event> queued_;
    std::string queuedText_;
    std::string typedText_;
    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
    Vector2 pointerPosition_;
    std::set<KeyCode> keysDown_;
    std::set<KeyCode> keysHeld_;
    std::set<KeyCode> keysUp_;
    Subscription frameHook_;
};

}  // namespace engine
