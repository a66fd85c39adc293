#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PathType.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

// Starts tweens in the current world. Each plays at once (Pause() holds it), from the value
// its target has when it starts, with the default ease of TweenSettings, once, and kills itself
// when done. Transform tweens target their transform, so destroying the object kills them.
// Bad arguments (no transform, a path of fewer than two points) log an error and return an
// empty handle.
class Tweens {
  public:
    Tweens() = delete;

    static Tween Move(Transform* transform, Vector3 endPosition, float duration);
    static Tween MoveLocal(Transform* transform, Vector3 endLocalPosition, float duration);
    // World rotation, along the shortest arc.
    static Tween Rotate(Transform* transform, Quaternion endRotation, float duration);
    static Tween Rotate(Transform* transform, Vector3 endEulerAngles, float duration);
    static Tween LocalScale(Transform* transform, Vector3 endScale, float duration);

    // Punches the local scale or position away by punch and springs back exactly to the start,
    // with vibrato oscillations; elasticity (0 to 1) sets how far it swings past the start.
    // A punch already has its shape, so it runs on linear time unless SetEase changes it.
    static Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchPosition(Transform* transform, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1.0f);

    // A value reached through a getter and a setter, such as a camera setting. Give the tween
    // the object the accessors belong to with SetTarget so it cannot outlive it.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter,
                    float endValue, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 endValue, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter,
                    Color endValue, float duration);

    // Moves the transform's world position along the points at constant speed (with linear
    // easing): the whole path takes duration. resolution: samples per segment for measuring.
    static PathTween Path(Transform* transform, std::vector<Vector3> points, float duration,
                          PathType type = PathType::CatmullRom, bool closed = true,
                          int resolution = 10);

    // Kills every tween targeting the object; complete: jump them to their end first.
    // Returns how many were killed.
    static int Kill(const Object* target, bool complete = false);
};

}  // namespace engine
