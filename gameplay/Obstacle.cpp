/*
 * Shows one move's model per lane, and swings the camera after the player passes the start
 * trigger. Start first makes the index valid, hides everything in both lanes, then shows the
 * chosen models, so the authored visibility of the models does not matter. The trigger
 * subscription made there leads, after a delay, to SwitchCamera, which retargets the shared camera
 * rig. Break and ExplodeMelons are called from outside and work on what Start left visible and on
 * the melons it gathered.
 */
#include "gameplay/Obstacle.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObservableTrigger.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/CameraManager.h"
#include "gameplay/Player.h"
#include "gameplay/dressing/Melon.h"

namespace {

// The camera swings to the new anchor this long after the player passes the start trigger.
constexpr float kCameraSwitchDelay = 1.0f;
// Stiffness at the start of a swing; SwitchCamera tweens both values back to those the rig had
// before.
constexpr float kSwitchPositionStiffness = 2.0f;
constexpr float kSwitchRotationStiffness = 1.2f;
constexpr float kSwitchFieldOfView = 60.0f;
// How long the stiffness takes to settle back to the camera's own.
constexpr float kSettleSeconds = 1.5f;

void SetObjectActive(const engine::Component* component, bool active) {
    if (component) {
        component->GetGameObject()->SetActive(active);
    }
}

}  // namespace

void Obstacle::Describe(engine::TypeDescription<Obstacle>& type) {
    type.Field("showPartnerObstacle", &Obstacle::showPartnerObstacle)
        .Field("obstacleIndex", &Obstacle::obstacleIndex)
        .Field("playerObstacles", &Obstacle::playerObstacles)
        .Field("partnerObstacles", &Obstacle::partnerObstacles)
        .Field("playerObstacleStart", &Obstacle::playerObstacleStart)
        .Field("partnerObstacleStart", &Obstacle::partnerObstacleStart)
        .Field("postCameraTarget", &Obstacle::postCameraTarget);
}

void Obstacle::Start() {
    // Melons of the models about to be hidden never start, so they have nothing to burst.
    for (Melon* melon : GetComponentsInChildren<Melon>(true)) {
        melons.emplace_back(melon);
    }
    // The index must be valid before ShowObstacle uses it to pick a child. Both hides come before
    // the show because they also switch off the groups and start colliders that it turns back on.
    ClampObstacleIndex();
    HidePartnerObstacles();
    HidePlayerObstacles();
    ShowObstacle(obstacleIndex);
    if (engine::Collider* start = playerObstacleStart.Get()) {
        // The tag test and the skater lookup run at the touch itself, and only the camera switch
        // waits. AddTo ends the subscription with this obstacle, which the last lambda needs
        // because it captures this.
        engine::ObservableTrigger::OnTriggerEnterAsObservable(start->GetGameObject())
            .Where([](engine::Collider* other) { return other->CompareTag("Player"); })
            // The skater that came in, held by handle: it may be gone when the delay ends.
            .Select([](engine::Collider* other) {
                return engine::Handle<Player>(other->GetComponentInParent<Player>());
            })
            .Delay(kCameraSwitchDelay)
            .Subscribe([this](const engine::Handle<Player>& player) { SwitchCamera(player.Get()); })
            .AddTo(this);
    }
}

// The upper limit is the smaller of the move count and the player lane's children. With 2 models
// and index 2, last is min(3, 2) - 1 = 1, so the index becomes 1. With no models last is -1, so
// even index 0 is reported.
void Obstacle::ClampObstacleIndex() {
    const int models = playerObstacles ? playerObstacles->ChildCount() : 0;
    const int last = std::min(kMoveCount, models) - 1;
    if (obstacleIndex >= 0 && obstacleIndex <= last) {
        return;
    }
    // std::clamp needs its upper bound to be at least the lower one, hence the max when last is
    // -1; the result is then 0.
    const int clamped = std::clamp(obstacleIndex, 0, std::max(last, 0));
    engine::Log::Error(
        fmt::format("Obstacle '{}': obstacleIndex {} is not a move (0 to {}) with a model in "
                    "playerObstacles ({} children); it asks for {}",
                    Name(), obstacleIndex, kMoveCount - 1, models, clamped),
        Name());
    obstacleIndex = clamped;
}

// Adds to what is visible without hiding the previous model, so call the hide methods first when
// changing moves. A lane without a group is skipped whole, its start collider included.
void Obstacle::ShowObstacle(int index) {
    const auto show = [index](engine::Transform* group, engine::Collider* start) {
        if (!group) {
            return;
        }
        group->GetGameObject()->SetActive(true);
        if (engine::Transform* model = group->GetChild(index)) {
            model->GetGameObject()->SetActive(true);
        }
        SetObjectActive(start, true);
    };
    show(playerObstacles.Get(), playerObstacleStart.Get());
    if (showPartnerObstacle) {
        show(partnerObstacles.Get(), partnerObstacleStart.Get());
    }
}

void Obstacle::HidePlayerObstacles() {
    HideObstacles(playerObstacleStart.Get(), playerObstacles.Get());
}

void Obstacle::HidePartnerObstacles() {
    HideObstacles(partnerObstacleStart.Get(), partnerObstacles.Get());
}

// Each child is switched off as well as the group; otherwise reactivating the group in
// ShowObstacle would bring back every model that was still active.
void Obstacle::HideObstacles(engine::Collider* obstacleStart, engine::Transform* obstacleGroup) {
    SetObjectActive(obstacleStart, false);
    if (!obstacleGroup) {
        return;
    }
    for (engine::Transform* model : obstacleGroup->Children()) {
        model->GetGameObject()->SetActive(false);
    }
    obstacleGroup->GetGameObject()->SetActive(false);
}

// Without a particle effect nothing happens at all, so the model stays visible rather than
// vanishing with no burst.
void Obstacle::Break() {
    auto* effect = GetComponentInChildren<engine::ParticleSystem>();
    if (!effect) {
        return;
    }
    if (auto* model = GetComponentInChildren<engine::Animator>()) {
        model->GetGameObject()->SetActive(false);
    }
    effect->Play();
}

void Obstacle::ExplodeMelons() {
    for (const auto& melon : melons) {
        // The handle gives null for a melon that has since been destroyed, and that one is
        // skipped.
        if (Melon* alive = melon.Get()) {
            alive->Explosion();
        }
    }
}

void Obstacle::SwitchCamera(const Player* player) {
    CameraManager* rig = CameraManager::Instance();
    // The player may have gone during the delay, and a negative target means no swing. Past this
    // check the index can be cast to an unsigned type.
    if (!player || !rig || postCameraTarget < 0) {
        return;
    }
    if (postCameraTarget >= static_cast<int>(player->CameraPositions().size())) {
        engine::Log::Error(fmt::format("Obstacle '{}': postCameraTarget {} is not one of the "
                                       "player's {} cameraPositions",
                                       Name(), postCameraTarget, player->CameraPositions().size()),
                           Name());
        return;
    }
    engine::Transform* anchor =
        player->CameraPositions()[static_cast<std::size_t>(postCameraTarget)].Get();
    // If the rig already follows this anchor, the swing is skipped and its stiffness and field of
    // view stay untouched.
    if (!anchor || rig->Target() == anchor) {
        return;
    }
    rig->SetUsePosLerp(true);
    // Both stiffness values are read before SetTarget is given the switch values, because they are
    // the goals the tweens settle to.
    const float positionStiffness = rig->PositionLerpStiffness();
    const float rotationStiffness = rig->RotationLerpStiffness();
    rig->SetUseRotLerp(true);
    rig->SetTarget(anchor, kSwitchPositionStiffness, kSwitchRotationStiffness);
    if (engine::Camera* camera = rig->Cam()) {
        // The field of view is set in one step and, unlike the stiffness, is not brought back
        // here.
        camera->SetFieldOfView(kSwitchFieldOfView);
    }
    // The camera swings briskly towards the new anchor, then settles to its usual smoothing.
    // The tweens belong to the rig, so they go with it.
    engine::Tweens::To([rig] { return rig->PositionLerpStiffness(); },
                       [rig](float value) { rig->SetPositionLerpStiffness(value); },
                       positionStiffness, kSettleSeconds)
        .SetTarget(rig);
    engine::Tweens::To([rig] { return rig->RotationLerpStiffness(); },
                       [rig](float value) { rig->SetRotationLerpStiffness(value); },
                       rotationStiffness, kSettleSeconds)
        .SetTarget(rig);
}
