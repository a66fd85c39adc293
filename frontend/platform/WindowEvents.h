#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace frontend {

// An event of the window, in the toolkit's terms translated to plain data.
struct WindowEvent {
    enum class Kind { Quit, Resized, PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    Kind kind = Kind::Quit;
    // Window coordinates from the top-left corner (pointer events).
    glm::vec2 position{0.0f};
    // The key's name ("J", "Space", "F3") or the typed text.
    std::string text;
    // Held keys repeat; bindings act on the first press only.
    bool repeat = false;
    // When it happened, in seconds of Now()'s clock.
    double time = 0.0;
};

// Seconds on a steady clock with sub-millisecond resolution.
double Now();

// Reads the window's event queue. The mouse and the first finger on a touch screen are one
// pointer; other fingers are ignored while it is down.
class WindowEventQueue {
  public:
    // The events waiting, oldest first.
    std::vector<WindowEvent> Poll();

  private:
    // The finger that works as the pointer, while it is down.
    bool fingerDown_ = false;
    std::int64_t finger_ = 0;
};

// The engine's key for the toolkit's key name, if the engine has one.
std::optional<engine::KeyCode> EngineKey(std::string_view keyName);

// Puts events into the window's queue as if the player made them, so scripted runs and the
// window tests go through the same path as a person.
void PushPointer(WindowEvent::Kind kind, glm::vec2 windowPosition);
// The same as the first finger on a touch screen over a window of that size.
void PushFinger(WindowEvent::Kind kind, glm::vec2 windowPosition, glm::vec2 windowSize);
void PushKey(std::string_view keyName);

}  // namespace frontend
