#pragma once

#include "core/Singleton.h"
#include "engine/loop/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

// The game camera's rig. After every other update of the frame it either follows its target,
// sitting at the target plus an offset in the target's frame and taking its rotation (each
// optionally smoothed, or run as a timed transition), or stays put and turns towards the
// target, optionally narrowing its field of view with the distance. It also shakes.
class CameraManager : public Singleton<CameraManager> {
  public:
    static void Describe(engine::TypeDescription<CameraManager>& type);

    engine::Transform* Target() const { return target.Get(); }
    void SetTarget(engine::Transform* t);
    void SetTarget(engine::Transform* t, float posLerpStiff, float rotLerpStiff);
    // A transition from where the camera is now to the target, over period seconds.
    void SetTarget(engine::Transform* t, float period);

    bool LookAtMode() const { return lookAtMode; }
    void SetLookAtMode(bool value);
    float LookAtLerpStiffness() const { return lookAtLerpStiffness; }
    void SetLookAtLerpStiffness(float value) { lookAtLerpStiffness = value; }
    bool DynamicFov() const { return dynamicFov; }
    void SetDynamicFov(bool value) { dynamicFov = value; }
    float FOVDistanceMultiplier() const { return fovDistanceMult; }
    void SetFOVDistanceMultiplier(float value) { fovDistanceMult = value; }
    bool UsePosLerp() const { return usePosLerp; }
    void SetUsePosLerp(bool value) { usePosLerp = value; }
    float PositionLerpStiffness() const { return posLerpStiffness; }
    void SetPositionLerpStiffness(float value) { posLerpStiffness = value; }
    engine::Vector3 Offset() const { return offset; }
    void SetOffset(engine::Vector3 value) { offset = value; }
    bool UseRotLerp() const { return useRotLerp; }
    void SetUseRotLerp(bool value) { useRotLerp = value; }
    bool LockRotation() const { return lockRotation; }
    void SetLockRotation(bool value) { lockRotation = value; }
    float RotationLerpStiffness() const { return rotationLerpStiffness; }
    void SetRotationLerpStiffness(float value) { rotationLerpStiffness = value; }
    bool UseTransitionLerp() const { return useTransitionLerp; }
    void SetUseTransitionLerp(bool value);
    engine::Transform* LerpStart() const { return lerpStart.Get(); }
    // Records the transform's current world position and rotation as the transition's start.
    void SetLerpStart(engine::Transform* start);
    float LerpElapsed() const { return lerpElapsed; }
    void SetLerpElapsed(float value) { lerpElapsed = value; }
    float SmoothLerpPeriod() const { return lerpPeriod; }
    void SetSmoothLerpPeriod(float value) { lerpPeriod = value; }
    bool IsLerpDone() const;
    bool RigIsSetUp() const { return rigIsSetUp; }
    bool IsOnTarget() const { return isOnTarget; }
    float DistanceFromTarget() const { return distanceFromTarget; }
    bool IsLookingAtTarget() const { return isLookingAtTarget; }
    engine::Camera* Cam() const { return cam.Get(); }

    // Jolts the camera about where it is for duration seconds, up to amount units.
    void Shake(float duration, float amount);
    // Puts the camera under a "CameraPivot" object where it stands.
    void SetUpCamRig();

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    void LookAtTarget(const engine::Transform& to, float dt);
    void FollowTarget(const engine::Transform& to, float dt);
    engine::Routine ShakeRoutine(float duration, float amount);

    engine::Handle<engine::Transform> target;
    bool lookAtMode = false;
    float lookAtLerpStiffness = 0.5f;
    bool dynamicFov = false;
    float fovDistanceMult = 0.0f;
    float minFov = 0.0f;
    float maxFov = 0.0f;
    float fovChangeSpeed = 0.01f;
    bool usePosLerp = true;
    float posLerpStiffness = 2.0f;
    engine::Vector3 offset;
    bool useRotLerp = true;
    bool lockRotation = false;
    float rotationLerpStiffness = 2.0f;
    bool rigIsSetUp = false;
    engine::RoutineHandle shakeRoutine;
    bool isOnTarget = false;
    float distanceFromTarget = 0.0f;
    bool useTransitionLerp = false;
    engine::Vector3 lerpStartPos;
    engine::Quaternion lerpStartRot;
    engine::Handle<engine::Transform> lerpStart;
    float lerpElapsed = 0.0f;
    float lerpPeriod = 0.0f;
    bool isLookingAtTarget = false;
    float angleDiffLook = 0.0f;
    engine::Handle<engine::Camera> cam;
    float originalFov = 0.0f;
};
