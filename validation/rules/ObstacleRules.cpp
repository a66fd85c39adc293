/*
 * Checks that obstacles, onboarding prompts and gems have the models, triggers and indexes they
 * need. CheckObstacles collects the skins' players once, then walks the three component kinds. For
 * an obstacle, DeclaredHere() decides whether its wiring is checked, while Authors() decides
 * whether a single field's value is, so a place that only sets obstacleIndex still has that index
 * tested. The helpers send what they find to the ContentCheck and carry on, which lets one
 * obstacle collect several reports.
 */
#include <string>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/GemPickup.h"
#include "gameplay/OBTrigger.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Player.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Rules.h"
#include "validation/rules/SkinPlayers.h"

namespace validation {
namespace {

using ObstaclePlace = PlacedComponent<Obstacle>;

// The tag is compared on the object that holds the collider, not on the one passed in, so a tagged
// trigger on a child is enough. Trigger flag and tag must meet on the same collider: an untagged
// trigger beside a tagged solid collider does not count.
bool HasTrigger(const engine::GameObject& object, const char* tag) {
    for (const engine::Collider* collider :
         object.GetComponentsInChildren<engine::Collider>(true)) {
        if (collider->IsTrigger() && collider->GetGameObject()->CompareTag(tag)) {
            return true;
        }
    }
    return false;
}

// Unlike HasTrigger, this looks only at the object itself and ignores the tag.
bool HasOwnTrigger(const engine::GameObject& object) {
    for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        if (collider->IsTrigger()) {
            return true;
        }
    }
    return false;
}

void Report(ContentCheck& check, const ObstaclePlace& obstacle, const char* field,
            std::string problem, std::string expected) {
    check.Report(*obstacle.built->file, obstacle.Place(field), std::move(problem),
                 std::move(expected));
}

// One lane: its group of models, one per move, and its start trigger.
void CheckLane(ContentCheck& check, const ObstaclePlace& obstacle, const char* lane,
               const engine::Transform* models, const char* startField,
               const engine::Collider* start) {
    // Kept in a local string because c_str() is handed to Report below; the lane "player" gives
    // "playerObstacles".
    const std::string modelsField = fmt::format("{}Obstacles", lane);
    if (!models) {
        Report(check, obstacle, modelsField.c_str(), fmt::format("{} is not set", modelsField),
               "the group whose child i is the lane's model for move i");
    }
    // The null test must stay first, as the other two dereference start. A missing group of models
    // does not end the function, so a lane can be reported for both its group and its trigger.
    if (!start || !start->IsTrigger() || !start->GetGameObject()->CompareTag("ObstacleStart")) {
        Report(check, obstacle, startField,
               start ? fmt::format("{} is not a trigger tagged ObstacleStart", startField)
                     : fmt::format("{} is not set", startField),
               "the lane's start trigger, tagged ObstacleStart, before the obstacle");
    }
}

void CheckWiring(ContentCheck& check, const ObstaclePlace& placed) {
    const Obstacle& obstacle = *placed.component;
    CheckLane(check, placed, "player", obstacle.PlayerObstacles(), "playerObstacleStart",
              obstacle.PlayerObstacleStart());
    // A hidden partner lane may be left unwired.
    if (obstacle.ShowPartnerObstacle()) {
        CheckLane(check, placed, "partner", obstacle.PartnerObstacles(), "partnerObstacleStart",
                  obstacle.PartnerObstacleStart());
    }
}

// The index names a model in each lane shown, and the player's model has a body to crash into.
void CheckIndex(ContentCheck& check, const ObstaclePlace& placed) {
    const Obstacle& obstacle = *placed.component;
    const int index = obstacle.ObstacleIndex();
    // A hidden partner lane is entered as a null group, which the loop skips just like a group
    // that is not set.
    const auto lanes = {
        std::pair{"playerObstacles", obstacle.PlayerObstacles()},
        std::pair{"partnerObstacles",
                  obstacle.ShowPartnerObstacle() ? obstacle.PartnerObstacles() : nullptr}};
    for (const auto& [field, models] : lanes) {
        // GetChild is reached only with an index from 0 to kMoveCount - 1; other values get no
        // report from this function.
        if (!models || index < 0 || index >= Obstacle::kMoveCount) {
            continue;
        }
        // An index within the range of moves can still exceed the group: index 2 in a group of two
        // children gives no model and is reported with that count. The lanes are tested
        // separately, so both can be reported for the same index.
        const engine::Transform* model = models->GetChild(index);
        if (!model) {
            Report(check, placed, "obstacleIndex",
                   fmt::format("obstacleIndex {} has no model: {} has {} children", index, field,
                               models->ChildCount()),
                   "a child of each lane group for every move");
        } else if (models == obstacle.PlayerObstacles() &&
                   !HasTrigger(*model->GetGameObject(), "Obstacle")) {
            Report(check, placed, "obstacleIndex",
                   fmt::format("the player's model for move {} ('{}') has no trigger collider "
                               "tagged Obstacle: the player would pass it without a grade",
                               index, model->Name()),
                   "the move's model carrying the body collider, tagged Obstacle");
        }
    }
}

void CheckCameraTarget(ContentCheck& check, const ObstaclePlace& placed,
                       const std::vector<SkinPlayer>& players) {
    const int target = placed.component->PostCameraTarget();
    // Negative means no switch. Returning here also keeps the cast below from turning -1 into a
    // huge unsigned number.
    if (target < 0) {
        return;
    }
    // The target has to fit the player of every skin, so each one that is too short gets its own
    // report. With two anchors, target 1 passes and 2 is reported as "below 2".
    for (const SkinPlayer& skin : players) {
        const std::size_t anchors = skin.player->CameraPositions().size();
        if (static_cast<std::size_t>(target) >= anchors) {
            Report(check, placed, "postCameraTarget",
                   fmt::format("postCameraTarget {} is not a camera anchor of {}, which has {}",
                               target, skin.label, anchors),
                   fmt::format("below {}, or -1 for no switch", anchors));
        }
    }
}

void CheckPrompt(ContentCheck& check, const PlacedComponent<OBTrigger>& prompt) {
    const engine::GameObject& object = *prompt.component->GetGameObject();
    // Both parts must sit on the prompt's own object; lacking either or both gives one shared
    // report.
    if (!object.GetComponent<engine::Rigidbody>() || !HasOwnTrigger(object)) {
        check.Report(*prompt.built->file, prompt.built->source.ObjectSource(object),
                     "the onboarding prompt lacks a Rigidbody or a trigger collider",
                     "a Rigidbody and a trigger collider on the prompt's object");
    }
}

void CheckGem(ContentCheck& check, const PlacedComponent<GemPickup>& gem) {
    const engine::GameObject& object = *gem.component->GetGameObject();
    if (!HasOwnTrigger(object)) {
        check.Report(*gem.built->file, gem.built->source.ObjectSource(object),
                     "the gem has no trigger collider: it can never be collected",
                     "a trigger collider on the gem's object");
    }
}

}  // namespace

void CheckObstacles(ContentCheck& check) {
    const std::vector<SkinPlayer> players = SkinPlayers(check);
    for (const ObstaclePlace& obstacle : check.ComponentsOf<Obstacle>()) {
        if (obstacle.DeclaredHere()) {
            CheckWiring(check, obstacle);
        }
        // Either field can make the index wrong: obstacleIndex picks another model, and
        // showPartnerObstacle brings a second group into the test.
        if (obstacle.Authors("obstacleIndex") || obstacle.Authors("showPartnerObstacle")) {
            CheckIndex(check, obstacle);
        }
        if (obstacle.Authors("postCameraTarget")) {
            CheckCameraTarget(check, obstacle, players);
        }
    }
    for (const auto& prompt : check.ComponentsOf<OBTrigger>()) {
        if (prompt.DeclaredHere()) {
            CheckPrompt(check, prompt);
        }
    }
    for (const auto& gem : check.ComponentsOf<GemPickup>()) {
        if (gem.DeclaredHere()) {
            CheckGem(check, gem);
        }
    }
}

}  // namespace validation
