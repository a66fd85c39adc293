/*
 * Builds the tweens behind the public calls: each one wraps its value access in a driver, puts the
 * driver in a shared TweenCore and hands that to the TweenManager of the current world. Transform
 * tweens pass CheckTransform first, and a refusal travels back as a null core or an empty handle
 * rather than an exception. The current world is looked up on each call, so a tween belongs to
 * whichever world is current when it is made.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathDriver.h"
#include "engine/tween/PunchDriver.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueDriver.h"

namespace engine {
namespace {

// The common last step of all the factories here. The driver moves into the core, and the returned
// pointer shares ownership with the one given to the manager, so the caller's handle and the
// manager refer to the same tween.
std::shared_ptr<TweenCore> Start(std::unique_ptr<TweenDriver> driver, float duration,
                                 const Object* target) {
    auto core = std::make_shared<TweenCore>(std::move(driver), duration);
    // Set before Add, so the manager receives a tween that already carries its target. Null is
    // allowed and means the tween belongs to no object yet.
    core->SetTarget(target);
    World::Current().Service<TweenManager>().Add(core);
    return core;
}

// The null test comes first, so IsAlive is not called through a null pointer. The tween name only
// serves the log message.
bool CheckTransform(const Transform* transform, const char* tween) {
    if (transform && transform->IsAlive()) {
        return true;
    }
    Log::Error(std::string(tween) + " tween needs a live transform; " +
               (transform ? "this one was destroyed" : "none was given"));
    return false;
}

// A tween of a value of the transform, reached through its getter and setter; null (after
// logging) without a live transform.
template <class T>
std::shared_ptr<TweenCore> StartTransformTween(const char* tween, Transform* transform,
                                               T (Transform::*get)() const,
                                               void (Transform::*set)(T), T end, float duration) {
    if (!CheckTransform(transform, tween)) {
        return nullptr;
    }
    // Both accessors capture the bare transform pointer, so the tween must not outlive the
    // transform. Passing the transform as target as well is what ties the two lifetimes together.
    return Start(std::make_unique<ValueDriver<T>>(
                     [transform, get] { return (transform->*get)(); },
                     [transform, set](T value) { (transform->*set)(value); }, end),
                 duration, transform);
}

// Takes an offset instead of an end value, since a punch finishes where it began. Only Vector3
// properties fit, so unlike StartTransformTween it is no template.
std::shared_ptr<TweenCore> StartPunch(const char* tween, Transform* transform,
                                      Vector3 (Transform::*get)() const,
                                      void (Transform::*set)(Vector3), Vector3 punch,
                                      float duration, int vibrato, float elasticity) {
    if (!CheckTransform(transform, tween)) {
        return nullptr;
    }
    auto core = Start(
        std::make_unique<PunchDriver>([transform, get] { return (transform->*get)(); },
                                      [transform, set](Vector3 value) { (transform->*set)(value); },
                                      punch, vibrato, elasticity),
        duration, transform);
    // Start returns a new core, so no null check is needed. The ease is replaced before the caller
    // gets the handle, which lets a later SetEase still win.
    core->SetEase(Ease::Linear);
    return core;
}

// For values that belong to no known object: the target stays null, and Kill cannot find the tween
// by its object until the caller sets one.
template <class T>
std::shared_ptr<TweenCore> StartValueTween(std::function<T()> getter, std::function<void(T)> setter,
                                           T endValue, float duration) {
    return Start(std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), endValue),
                 duration, nullptr);
}

}  // namespace

// Blends the world position. From x = 2 to x = 10, an eased progress of 0.25 writes 2 + (10 - 2) *
// 0.25 = 4.
Tween Tweens::Move(Transform* transform, Vector3 endPosition, float duration) {
    return Tween(StartTransformTween("Move", transform, &Transform::Position,
                                     &Transform::SetPosition, endPosition, duration));
}

// The end is a point in the parent's space, so a parent that moves meanwhile carries the object
// along.
Tween Tweens::MoveLocal(Transform* transform, Vector3 endLocalPosition, float duration) {
    return Tween(StartTransformTween("MoveLocal", transform, &Transform::LocalPosition,
                                     &Transform::SetLocalPosition, endLocalPosition, duration));
}

Tween Tweens::Rotate(Transform* transform, Quaternion endRotation, float duration) {
    return Tween(StartTransformTween("Rotate", transform, &Transform::Rotation,
                                     &Transform::SetRotation, endRotation, duration));
}

// The angles become one quaternion before the tween starts, so the number of turns is lost: 270
// degrees about one axis, from an unrotated start, plays as 90 degrees the other way.
Tween Tweens::Rotate(Transform* transform, Vector3 endEulerAngles, float duration) {
    return Rotate(transform, Quaternion::Euler(endEulerAngles), duration);
}

Tween Tweens::LocalScale(Transform* transform, Vector3 endScale, float duration) {
    return Tween(StartTransformTween("LocalScale", transform, &Transform::LocalScale,
                                     &Transform::SetLocalScale, endScale, duration));
}

Tween Tweens::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
    return Tween(StartPunch("PunchScale", transform, &Transform::LocalScale,
                            &Transform::SetLocalScale, punch, duration, vibrato, elasticity));
}

Tween Tweens::PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
    return Tween(StartPunch("PunchPosition", transform, &Transform::LocalPosition,
                            &Transform::SetLocalPosition, punch, duration, vibrato, elasticity));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
    return Tween(StartValueTween(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 Vector3 endValue, float duration) {
    return Tween(StartValueTween(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                 float duration) {
    return Tween(StartValueTween(std::move(getter), std::move(setter), endValue, duration));
}

// Both checks run before any driver exists, so a refused call registers nothing with the manager.
PathTween Tweens::Path(Transform* transform, std::vector<Vector3> points, float duration,
                       PathType type, bool closed, int resolution) {
    if (!CheckTransform(transform, "Path")) {
        return {};
    }
    // TweenPath reads its first point and counts segments without checking, so short lists must
    // stop here. Two points are enough even when closed: that gives two segments, out and back.
    if (points.size() < 2) {
        Log::Error("Path tween needs at least two points, got " + std::to_string(points.size()),
                   transform->GetGameObject()->Name());
        return {};
    }
    // The path is measured here, once, from its own copy of the points. Three points, closed, at
    // resolution 10 make 3 segments and 31 stored lengths, counting the zero at the start.
    return PathTween(Start(std::make_unique<PathDriver>(
                               transform, TweenPath(std::move(points), type, closed, resolution)),
                           duration, transform));
}

// Reaches only tweens of the current world.
int Tweens::Kill(const Object* target, bool complete) {
    return World::Current().Service<TweenManager>().KillTweensOf(target, complete);
}

}  // namespace engine
