#include "frontend/input/Presses.h"

#include <algorithm>
#include <cctype>

#include "engine/input/InputState.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "frontend/input/ObjectPath.h"

namespace frontend {
namespace {

bool SameText(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool HasLabel(const engine::Button& button, std::string_view label) {
    for (const engine::Text* text : button.GetComponentsInChildren<engine::Text>()) {
        if (SameText(text->GetText(), label)) {
            return true;
        }
    }
    return false;
}

// The active button at the path, or null.
engine::Button* ButtonAt(const engine::World& world, const std::string& path) {
    engine::GameObject* object = FindObject(world, path);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

QueuedPresses::QueuedPresses(engine::World& world)
    : frameHook_(world.AddFrameHook(engine::FramePhase::Input, [this] { Run(); })) {}

void QueuedPresses::Run() {
    std::vector<std::function<void()>> presses = std::move(queued_);
    queued_.clear();
    for (const std::function<void()>& press : presses) {
        press();
    }
}

bool PressFirst(const engine::World& world, const std::vector<PressTarget>& targets) {
    for (const PressTarget& target : targets) {
        if (target.kind == PressTarget::Kind::Path) {
            engine::Button* button = ButtonAt(world, target.value);
            if (button && button->Press()) {
                return true;
            }
            continue;
        }
        // Several buttons may share a label (a back button on every menu): the one that takes
        // the press is the one on screen.
        for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
            if (HasLabel(*button, target.value) && button->Press()) {
                return true;
            }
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
