/*
 * Makes the authored anchors of a stage known to the engine, checks them and slides two holders
 * with tweens. SkateBaseActivity::SpawnStage asks Faults before it accepts a stage, so the code
 * that follows can count on the end points, spawn point and finish line being set.
 */
#include "gameplay/Stage.h"

#include <algorithm>

#include "engine/assets/TypeDescription.h"
#include "engine/tween/Tweens.h"

namespace {

// Reads the destination once, when the slide starts, so moving the target later does not change
// it. Nothing happens if either end is missing.
void Slide(engine::Transform* holder, const engine::Transform* to, float duration) {
    if (holder && to) {
        engine::Tweens::Move(holder, to->Position(), duration);
    }
}

// True for an empty list as well, so callers test the size separately.
bool AllSet(const Stage::TransformList& list) {
    return std::all_of(list.begin(), list.end(), [](const auto& entry) { return bool(entry); });
}

}  // namespace

void Stage::Describe(engine::TypeDescription<Stage>& type) {
    type.Field("hasOnboarding", &Stage::hasOnboarding)
        .Field("endHolder", &Stage::endHolder)
        .Field("endHolderEndPos", &Stage::endHolderEndPos)
        .Field("obstacleHolder", &Stage::obstacleHolder)
        .Field("obstaclesEndPos", &Stage::obstaclesEndPos)
        .Field("endPoints", &Stage::endPoints)
        .Field("tweenPositions", &Stage::tweenPositions)
        .Field("playerSpawn", &Stage::playerSpawn)
        .Field("finishLine", &Stage::finishLine);
}

void Stage::TweenEndHolder(float duration) {
    Slide(endHolder.Get(), endHolderEndPos.Get(), duration);
}

void Stage::TweenObstacles(float duration) {
    Slide(obstacleHolder.Get(), obstaclesEndPos.Get(), duration);
}

std::vector<std::string> Stage::Faults(bool ridesPath) const {
    std::vector<std::string> faults;
    if (endPoints.empty()) {
        faults.emplace_back("endPoints is empty");
    } else if (!AllSet(endPoints)) {
        faults.emplace_back("endPoints has an empty entry");
    }
    if (!playerSpawn) {
        faults.emplace_back("playerSpawn is not set");
    }
    if (!finishLine) {
        faults.emplace_back("finishLine is not set");
    }
    if (ridesPath) {
        // One message stands for both cases: a list of three points with one entry unset is
        // reported in the same way as a list that is too short.
        if (tweenPositions.size() < 2 || !AllSet(tweenPositions)) {
            faults.emplace_back("tweenPositions needs at least two points");
        }
        // Pairs each field name with its state, so a path stage lacking all four holders gets four
        // separate messages.
        const struct {
            const char* field;
            bool set;
        } holders[] = {{"endHolder", bool(endHolder)},
                       {"endHolderEndPos", bool(endHolderEndPos)},
                       {"obstacleHolder", bool(obstacleHolder)},
                       {"obstaclesEndPos", bool(obstaclesEndPos)}};
        for (const auto& holder : holders) {
            if (!holder.set) {
                faults.push_back(std::string(holder.field) + " is not set");
            }
        }
    }
    return faults;
}
