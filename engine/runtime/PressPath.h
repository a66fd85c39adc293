#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Selectable;
class World;

// What came of pressing a control: pressed, or refused with the reason in words.
struct PressResult {
    bool pressed = false;
    std::string refusal;
    // The control found, as its object path; empty when none was.
    std::string control;
    // Where a finger touches the control, in screen coordinates, once its centre was found
    // on the screen.
    Vector2 point;

    explicit operator bool() const { return pressed; }
};

// Where a pointer would press a control: the control and its centre on screen, or no control
// and the reason a pointer could not press it.
struct PressAim {
    Selectable* control = nullptr;
    Vector2 point;
    std::string refusal;

    explicit operator bool() const { return control != nullptr; }
};

// Presses interface controls as a finger would, for tests, bots, the command line and replays.
// A control is a button or another selectable that takes clicks (an input field). It is named
// by its object path (object names from a scene root, joined by '/', or the end of such a path:
// "HomeScreen/StartButton") or by the exact text of a label on it or below it ("Start").
//
// A press is a tap at the centre of the control's rectangle, routed by the EventSystem in one
// frame: whatever lies on top at that point takes it, exactly as for a pointer. So it is
// refused, and the frame not run, when no switched-on control matches (nothing at all, only
// hidden ones, or several at once), when the control is disabled or not interactable, and
// when its centre is off the screen or covered by another element.
class PressPath {
  public:
    PressPath() = delete;

    // Finds the control and, if a pointer could press it, steps one frame of frameTime with a
    // tap on it.
    static PressResult Press(World& world, std::string_view pathOrLabel, float frameTime);
    // The same for a switched-on control already found, as Find would find it.
    static PressResult Press(World& world, Selectable& control, float frameTime);
    // Finds the control and checks, without running a frame, that a tap at its centre would
    // reach it: switched on, interactable, on screen and on top.
    static PressAim Aim(World& world, std::string_view pathOrLabel);
    static PressAim Aim(World& world, Selectable& control);
    // The switched-on control the words name, or null with the reason in refusal.
    static Selectable* Find(World& world, std::string_view pathOrLabel, std::string& refusal);
    // Object names from the scene root down to the object, joined by '/'.
    static std::string PathOf(const GameObject& object);
};

}  // namespace engine
