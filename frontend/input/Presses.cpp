/*
 * Carries out what a key asks for: a button press or a tap on the game. QueuedPresses holds
 * callbacks until the world's input phase, PressFirst tries button targets in order, and
 * FreeTapPoint finds a point that TapScreen can hand to the input state.
 */
#include "frontend/input/Presses.h"

#include "engine/input/InputState.h"
#include "engine/loop/World.h"
#include "engine/runtime/PressPath.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace frontend {

QueuedPresses::QueuedPresses(engine::World& world)
    : frameHook_(world.AddFrameHook(engine::FramePhase::Input, [this] { Run(); })) {}

void QueuedPresses::Run() {
    // Taken out of the member first, so a press that calls Add fills the new queue instead of
    // growing the vector being walked; it runs at the next Input phase.
    std::vector<std::function<void()>> presses = std::move(queued_);
    queued_.clear();
    for (const std::function<void()>& press : presses) {
        press();
    }
}

bool PressFirst(engine::World& world, const std::vector<PressTarget>& targets) {
    for (const PressTarget& target : targets) {
        // Only a button a finger could press now: switched on, interactable and on top, so a
        // key never reaches a button that a screen covers.
        const engine::PressAim aim = engine::PressPath::Aim(world, target.value);
        // A control that is not a Button casts to null, and the next target is tried.
        auto* button = aim ? dynamic_cast<engine::Button*>(aim.control) : nullptr;
        if (button && button->Press()) {
            return true;
        }
    }
    return false;
}

glm::vec2 FreeTapPoint(engine::World& world, glm::vec2 screenSize) {
    // The centre first, then a grid over the screen.
    const glm::vec2 centre = screenSize * 0.5f;
    const engine::EventSystem& events = world.Service<engine::EventSystem>();
    if (events.RaycastAll({centre.x, centre.y}).empty()) {
        return centre;
    }
    constexpr int kSteps = 8;
    for (int row = 1; row < kSteps; ++row) {
        for (int column = 1; column < kSteps; ++column) {
            // The grid leaves out the edges: on a screen 800 wide, x runs from 100 to 700.
            const glm::vec2 point{screenSize.x * column / kSteps, screenSize.y * row / kSteps};
            if (events.RaycastAll({point.x, point.y}).empty()) {
                return point;
            }
        }
    }
    return centre;
}

void TapScreen(engine::World& world, glm::vec2 point) {
    auto& input = world.Service<engine::InputState>();
    input.InjectPointerDown({point.x, point.y});
    input.InjectPointerUp({point.x, point.y});
}

}  // namespace frontend
