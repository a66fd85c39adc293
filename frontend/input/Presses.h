#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/Subscription.h"
#include "frontend/input/KeyBindings.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace frontend {

// Runs queued presses inside the frame's input phase, where the pointer's clicks run, so a
// key and a click reach the game at the same point of a frame. A service of the world.
class QueuedPresses {
  public:
    explicit QueuedPresses(engine::World& world);
    QueuedPresses(const QueuedPresses&) = delete;
    QueuedPresses& operator=(const QueuedPresses&) = delete;

    void Add(std::function<void()> press) { queued_.push_back(std::move(press)); }

  private:
    void Run();

    std::vector<std::function<void()>> queued_;
    engine::Subscription frameHook_;
};

// Presses the first target's button that a finger could press now (found by path or label as
// the press path finds it, switched on, interactable and not covered); returns whether one did.
bool PressFirst(engine::World& world, const std::vector<PressTarget>& targets);

// A point of the screen where no interface element catches the pointer, so a tap there reaches
// the game itself; the screen's centre when every point is covered.
glm::vec2 FreeTapPoint(engine::World& world, glm::vec2 screenSize);

// Taps the screen at that point in the coming frame (down and up in one frame).
void TapScreen(engine::World& world, glm::vec2 point);

}  // namespace frontend
