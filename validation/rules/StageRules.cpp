/*
 * Checks every declared stage for the objects its play depends on and reports what is unset or too
 * few. CheckStages first maps stage names to the level types that list them, then runs the checks
 * common to all stages, then those for Track or Rink. The helpers share no state: each takes the
 * stage and adds its findings to the ContentCheck. No finding stops the checks after it, so one
 * stage can yield several reports.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/LevelDatabase.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Stage.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Rules.h"

namespace validation {
namespace {

using LevelType = LevelDatabase::LevelType;
using StagePlace = PlacedComponent<Stage>;

// A rink's loop needs this many points to make a loop worth riding.
constexpr std::size_t kMinRinkPathPoints = 4;
// The seventh obstacle a rink player reaches starts the end of the level.
constexpr std::size_t kRinkObstacles = 7;

// The kinds each stage is played as, by the databases that list it.
std::map<std::string, std::set<LevelType>> KindsOfStages(const ContentCheck& check) {
    std::map<std::string, std::set<LevelType>> kinds;
    for (const auto& [database, file] : check.AssetsOf<LevelDatabase>()) {
        for (const LevelDatabase::DynamicStage& entry : database->DynamicStages()) {
            // Using a set means a stage listed twice under one type counts once, while one listed
            // by databases of two types keeps both.
            kinds[entry.LoadName()].insert(database->DBLevelType());
        }
    }
    return kinds;
}

bool HasTaggedTrigger(const engine::GameObject& object, const char* tag) {
    for (const engine::Collider* collider :
         object.GetComponentsInChildren<engine::Collider>(true)) {
        // The trigger and the tag must sit on the same object; a tagged parent over an untagged
        // trigger does not count.
        if (collider->IsTrigger() && collider->GetGameObject()->CompareTag(tag)) {
            return true;
        }
    }
    return false;
}

// Whether the object is switched on as authored, up to the stage's root: only those obstacles can
// be reached.
bool AuthoredActive(const engine::GameObject& object, const engine::GameObject& root) {
    // One switched-off ancestor is enough to rule the object out, even if the object itself is on.
    for (const engine::Transform* at = object.GetTransform(); at; at = at->Parent()) {
        if (!at->GetGameObject()->ActiveSelf()) {
            return false;
        }
        // This test comes after the active test so that the root's own switch counts too, while
        // anything above the root is ignored.
        if (at->GetGameObject() == &root) {
            break;
        }
    }
    return true;
}

void CheckAnchor(ContentCheck& check, const StagePlace& stage, const char* field,
                 const engine::Transform* anchor, const char* expected) {
    if (!anchor) {
        check.Report(*stage.built->file, stage.Place(field), fmt::format("{} is not set", field),
                     expected);
    }
}

void CheckEndPoints(ContentCheck& check, const StagePlace& stage) {
    const auto& endPoints = stage.component->EndPoints();
    if (endPoints.empty()) {
        check.Report(*stage.built->file, stage.Place("endPoints"), "endPoints is empty",
                     "at least one end point: the final jump lands on one");
    }
    // An empty list has been reported above and simply skips this loop. Each bad entry gets its
    // own report, placed by its index.
    for (std::size_t i = 0; i < endPoints.size(); ++i) {
        const engine::Transform* endPoint = endPoints[i].Get();
        if (!endPoint) {
            check.Report(*stage.built->file, stage.Place("endPoints", i),
                         fmt::format("endPoints entry {} is empty", i), "an end point object");
        } else if (!HasTaggedTrigger(*endPoint->GetGameObject(), "EndPoint")) {
            check.Report(*stage.built->file, stage.Place("endPoints", i),
                         fmt::format("end point '{}' has no trigger collider tagged EndPoint: the "
                                     "player would never land on it",
                                     endPoint->Name()),
                         "an end point nesting Props/EndPoint");
        }
    }
}

// The search covers the whole stage, not just the object in finishLine, so a stage can pass the
// anchor check on that field and still fail here.
void CheckTrack(ContentCheck& check, const StagePlace& stage) {
    if (!HasTaggedTrigger(*stage.component->GetGameObject(), "Finish")) {
        check.Report(*stage.built->file, stage.Place("finishLine"),
                     "no trigger collider tagged Finish: the player never reaches the finish",
                     "a finish line nesting Props/FinishLine");
    }
}

void CheckRink(ContentCheck& check, const StagePlace& stage) {
    const Stage& rink = *stage.component;
    const auto& path = rink.TweenPositions();
    // Unset points are caught apart from the count: five points with one unset fail although five
    // is enough. An empty list counts as all set, so its message reads "0 point(s)" with no
    // suffix.
    const bool allSet =
        std::all_of(path.begin(), path.end(), [](const auto& p) { return bool(p); });
    if (path.size() < kMinRinkPathPoints || !allSet) {
        check.Report(*stage.built->file, stage.Place("tweenPositions"),
                     fmt::format("tweenPositions has {} point(s){}", path.size(),
                                 allSet ? "" : ", some of them empty"),
                     fmt::format("at least {} points of the rink's loop", kMinRinkPathPoints));
    }
    const char* holderExpectation = "the object the rink's end sequence slides";
    CheckAnchor(check, stage, "endHolder", rink.EndHolder(), holderExpectation);
    CheckAnchor(check, stage, "endHolderEndPos", rink.EndHolderEndPos(),
                "where the end holder slides to");
    CheckAnchor(check, stage, "obstacleHolder", rink.ObstacleHolder(), holderExpectation);
    CheckAnchor(check, stage, "obstaclesEndPos", rink.ObstaclesEndPos(),
                "where the obstacles slide to");
    const auto all = rink.GetGameObject()->GetComponentsInChildren<Obstacle>(true);
    // Only obstacles that are on all the way up to the rink count. Eight placed with two switched
    // off leaves six, which is under seven and is reported.
    const auto obstacles = static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [&](const Obstacle* obstacle) {
            return AuthoredActive(*obstacle->GetGameObject(), *rink.GetGameObject());
        }));
    if (obstacles < kRinkObstacles) {
        // The obstacle count belongs to no single field, so the report points at the Stage
        // component itself, or at an empty place if its source is not found.
        const std::string place = stage.built->source.ComponentSource(rink).value_or("");
        check.Report(*stage.built->file, place,
                     fmt::format("the rink has {} obstacle(s) to reach", obstacles),
                     fmt::format("at least {}: the seventh obstacle reached ends a rink level",
                                 kRinkObstacles));
    }
}

}  // namespace

void CheckStages(ContentCheck& check) {
    const auto kinds = KindsOfStages(check);
    for (const StagePlace& stage : check.ComponentsOf<Stage>()) {
        if (!stage.DeclaredHere()) {
            continue;
        }
        CheckEndPoints(check, stage);
        CheckAnchor(check, stage, "playerSpawn", stage.component->PlayerSpawn(),
                    "the object the player's skater is spawned at");
        CheckAnchor(check, stage, "finishLine", stage.component->FinishLine(),
                    "the finish line object");
        // The stage file's name must equal the load name in the database entry for this lookup to
        // match. A stage that no database lists gets only the common checks above.
        const auto listed = kinds.find(stage.built->file->name);
        if (listed == kinds.end()) {
            continue;
        }
        // The two types are tested separately, not as alternatives, because a stage listed as both
        // must meet both sets of rules.
        if (listed->second.contains(LevelType::Track)) {
            CheckTrack(check, stage);
        }
        if (listed->second.contains(LevelType::Rink)) {
            CheckRink(check, stage);
        }
    }
}

}  // namespace validation
