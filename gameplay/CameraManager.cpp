/*
 * Moves the camera once per frame in LateUpdate, which either turns it in place or makes it follow
 * the target, depending on lookAtMode. SetTarget and the other setters only change state that the
 * next LateUpdate reads. Smoothing works in two ways: a stiffness closes part of the remaining gap
 * each frame, while a timed transition blends from a recorded start pose by elapsed time. That
 * time advances only while following, so it stands still in look-at mode or without a target.
 * Shaking runs beside this as a routine on the local position.
 */
#include "gameplay/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeDescription.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Closer than this to the target counts as on it.
constexpr float kOnTargetDistance = 0.03f;
// Euler angles this close to the target's count as looking along it.
constexpr float kLookingAtTargetDegrees = 0.1f;
// A transition this close to its end counts as done.
constexpr float kLerpDoneSlack = 0.1f;

}  // namespace

void CameraManager::Describe(engine::TypeDescription<CameraManager>& type) {
    type.Field("lookAtMode", &CameraManager::lookAtMode)
        .Field("lookAtLerpStiffness", &CameraManager::lookAtLerpStiffness)
        .Field("dynamicFov", &CameraManager::dynamicFov)
        .Field("fovDistanceMult", &CameraManager::fovDistanceMult)
        .Field("minFov", &CameraManager::minFov)
        .Field("maxFov", &CameraManager::maxFov)
        .Field("fovChangeSpeed", &CameraManager::fovChangeSpeed)
        .Field("usePosLerp", &CameraManager::usePosLerp)
        .Field("posLerpStiffness", &CameraManager::posLerpStiffness)
        .Field("offset", &CameraManager::offset)
        .Field("useRotLerp", &CameraManager::useRotLerp)
        .Field("lockRotation", &CameraManager::lockRotation)
        .Field("rotationLerpStiffness", &CameraManager::rotationLerpStiffness);
}

void CameraManager::Awake() {
    InitializeSingleton(this, false);
    cam = GetComponent<engine::Camera>();
}

// The field of view read here is the base from which LookAtTarget narrows. Without a camera it
// stays 0 and is never used, as LookAtTarget returns before reading it.
void CameraManager::Start() {
    isOnTarget = false;
    if (engine::Camera* camera = cam.Get()) {
        originalFov = camera->FieldOfView();
    }
}

void CameraManager::SetTarget(engine::Transform* t) {
    target = t;
    // Cleared so that a result for the previous target is not read before the next LateUpdate
    // measures the new one.
    isOnTarget = false;
}

// The stiffness values replace the current ones and stay in force for later targets too.
void CameraManager::SetTarget(engine::Transform* t, float posLerpStiff, float rotLerpStiff) {
    SetTarget(t);
    posLerpStiffness = posLerpStiff;
    rotationLerpStiffness = rotLerpStiff;
}

// Switching the transition on also resets its elapsed time, and the camera's own pose becomes the
// start. The blend shows only where usePosLerp or useRotLerp is on, since FollowTarget checks
// those first.
void CameraManager::SetTarget(engine::Transform* t, float period) {
    SetTarget(t);
    SetUseTransitionLerp(true);
    SetLerpStart(GetTransform());
    lerpPeriod = period;
}

void CameraManager::SetLookAtMode(bool value) {
    lookAtMode = value;
    if (value) {
        angleDiffLook = 0.0f;
        isLookingAtTarget = false;
    }
}

void CameraManager::SetUseTransitionLerp(bool value) {
    useTransitionLerp = value;
    if (value) {
        lerpElapsed = 0.0f;
    }
}

void CameraManager::SetLerpStart(engine::Transform* start) {
    lerpStart = start;
    if (start) {
        // Copied as values, so the start stays put while the transform moves on, which matters
        // when it is the camera's own.
        lerpStartPos = start->Position();
        lerpStartRot = start->Rotation();
    }
}

// With the clock's slack, so that 0.9 s of frame times counts as 0.9 s.
bool CameraManager::IsLerpDone() const {
    // For a period of 2 s this turns true at about 1.9 s. It is also true before any transition
    // has been set up, as both times start at 0.
    return std::fabs(lerpElapsed - lerpPeriod) <= kLerpDoneSlack + engine::kClockTolerance;
}

void CameraManager::LateUpdate() {
    const engine::Transform* to = target.Get();
    if (!to) {
        return;
    }
    engine::Transform* transform = GetTransform();
    // Measured before the camera moves this frame, and to the target itself rather than to the
    // offset goal. LookAtTarget uses the same value for the field of view.
    distanceFromTarget = engine::Vector3::Distance(transform->Position(), to->Position());
    isOnTarget = distanceFromTarget < kOnTargetDistance;
    const float dt = engine::Time::DeltaTime();
    if (lookAtMode) {
        LookAtTarget(*to, dt);
    } else {
        FollowTarget(*to, dt);
    }
    angleDiffLook = engine::Vector3::Angle(transform->EulerAngles(), to->EulerAngles());
    isLookingAtTarget = angleDiffLook < kLookingAtTargetDegrees;
}

// Turns towards the target without moving.
void CameraManager::LookAtTarget(const engine::Transform& to, float dt) {
    engine::Transform* transform = GetTransform();
    const engine::Quaternion look =
        engine::Quaternion::LookRotation(to.Position() - transform->Position());
    // Turns by a share of the remaining angle: stiffness 0.5 at a 0.02 s frame gives 1%, so the
    // turn slows as it nears the target.
    transform->SetRotation(
        engine::Quaternion::Slerp(transform->Rotation(), look, lookAtLerpStiffness * dt));
    engine::Camera* camera = cam.Get();
    if (!dynamicFov || !camera) {
        return;
    }
    // Creeps by a fixed step per frame towards a view that narrows as the target moves away.
    const float wanted = originalFov - distanceFromTarget * fovDistanceMult;
    // With an original view of 60, a distance of 10 and a multiplier of 2, wanted is 40, so a step
    // of 0.01 takes 60 to 59.99 this frame, before the limits apply.
    const float fov = camera->FieldOfView() < wanted ? camera->FieldOfView() + fovChangeSpeed
                                                     : camera->FieldOfView() - fovChangeSpeed;
    camera->SetFieldOfView(std::clamp(fov, minFov, maxFov));
}

void CameraManager::FollowTarget(const engine::Transform& to, float dt) {
    engine::Transform* transform = GetTransform();
    // The offset turns with the target: (0, 0, -5) behind a target facing +Z becomes +5 on Z once
    // it has turned half round.
    const engine::Vector3 goal = to.Position() + to.Rotation() * offset;
    // The check on the period avoids dividing by zero; a period of 0 puts the camera at the goal
    // at once. Otherwise 0.5 s of 2 s gives 0.25.
    const float transition = useTransitionLerp && lerpPeriod > 0.0f
                                 ? engine::Mathf::Clamp01(lerpElapsed / lerpPeriod)
                                 : 1.0f;
    if (!usePosLerp) {
        transform->SetPosition(goal);
    } else if (useTransitionLerp) {
        // The goal is worked out anew each frame, so the blend ends on the target even if it moves
        // meanwhile. At 1 the camera stays on the goal until the transition is switched off.
        transform->SetPosition(engine::Vector3::Lerp(lerpStartPos, goal, transition));
    } else {
        transform->SetPosition(
            engine::Vector3::Lerp(transform->Position(), goal, posLerpStiffness * dt));
    }
    if (!lockRotation) {
        if (!useRotLerp) {
            transform->SetLocalRotation(to.Rotation());
        } else if (useTransitionLerp) {
            transform->SetRotation(
                engine::Quaternion::Lerp(lerpStartRot, to.Rotation(), transition));
        } else {
            transform->SetRotation(engine::Quaternion::Lerp(transform->Rotation(), to.Rotation(),
                                                            rotationLerpStiffness * dt));
        }
    }
    if (useTransitionLerp) {
        // Advanced after the move, so the first frame still shows the start pose. The cap matters
        // to IsLerpDone, which compares the absolute difference and would turn false again if the
        // time ran past the period.
        lerpElapsed = std::min(lerpElapsed + dt, lerpPeriod);
    }
}

void CameraManager::Shake(float duration, float amount) {
    if (shakeRoutine) {
        StopRoutine(shakeRoutine);
    }
    shakeRoutine = StartRoutine(ShakeRoutine(duration, amount));
}

engine::Routine CameraManager::ShakeRoutine(float duration, float amount) {
    engine::Transform* transform = GetTransform();
    // Each jolt is added to this stored position and not to the last one, so jolts do not add up
    // and the end can restore it.
    const engine::Vector3 rest = transform->LocalPosition();
    const float end = engine::Time::GameTime() + duration;
    while (engine::Time::GameTime() < end) {
        transform->SetLocalPosition(rest + engine::Random::InsideUnitSphere() * amount);
        co_await engine::NextFrame{};
    }
    transform->SetLocalPosition(rest);
}

void CameraManager::SetUpCamRig() {
    engine::GameObject* rig = engine::GameObject::Create("CameraPivot");
    engine::Transform* transform = GetTransform();
    // The pivot takes the camera's place before becoming its parent, so zeroing the local position
    // afterwards leaves the camera where it was.
    rig->GetTransform()->SetPosition(transform->Position());
    transform->SetParent(rig->GetTransform());
    transform->SetLocalPosition(engine::Vector3::Zero());
    rigIsSetUp = true;
}
