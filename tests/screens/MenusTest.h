#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "gameplay/Player.h"
#include "tests/screens/GameScreensTest.h"

namespace game::testing {

// The menus over the shipped Game scene, for a returning player (the home screen shows).
class MenusTest : public GameScreensTest {
  protected:
    void BootReturning(int levelsCompleted = 3) {
        store->SetInt("LevelsCleared", levelsCompleted);
        Boot();
    }

    // The skater shown under a preview anchor, or null.
    engine::GameObject* PreviewAt(std::string_view anchor) {
        engine::GameObject* object = Object(anchor);
        engine::Transform* transform = object ? object->GetTransform() : nullptr;
        return transform && transform->ChildCount() > 0 ? transform->GetChild(0)->GetGameObject()
                                                        : nullptr;
    }
    // The level's skater (the previews' skaters are on the "UI" layer).
    Player* LevelPlayer() {
        for (Player* player : engine::FindObjectsOfType<Player>(true)) {
            if (player->GetGameObject()->Layer() != engine::LayerMask::NameToLayer("UI")) {
                return player;
            }
        }
        return nullptr;
    }
    // The warnings and errors logged so far.
    std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        for (const engine::LogEntry& entry : log.Capture().Entries()) {
            if (entry.level != engine::LogLevel::Info) {
                problems.push_back(entry.message);
            }
        }
        return problems;
    }
    // The list's entries that are switched on, in order.
    std::vector<engine::GameObject*> Entries(std::string_view holder) {
        std::vector<engine::GameObject*> entries;
        for (engine::Transform* child : Object(holder)->GetTransform()->Children()) {
            if (child->GetGameObject()->ActiveSelf()) {
                entries.push_back(child->GetGameObject());
            }
        }
        return entries;
    }
};

}  // namespace game::testing
