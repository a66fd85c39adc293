#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class Transform;

// Moves a transform along a path by arc length, so linear easing gives constant speed, and
// optionally turns it to face a point a little further along.
class PathDriver final : public TweenDriver {
  public:
    PathDriver(Transform* transform, TweenPath path);

    // lookAhead: fraction of the path ahead to face; forward: the object's own axis that
    // should point along the path; up: the world up that orients its roll.
    void SetLookAt(float lookAhead, Vector3 forward, Vector3 up);

    void Capture() override {}
    void Apply(float progress, int increments) override;

  private:
    Transform* transform_;
    TweenPath path_;
    bool lookAt_ = false;
    float lookAhead_ = 0.0f;
    // Turns the object's forward axis onto the world forward the look rotation aims.
    Quaternion forwardOffset_;
    Vector3 up_ = Vector3::Up();
};

}  // namespace engine
