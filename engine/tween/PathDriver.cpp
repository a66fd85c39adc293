#include "engine/tween/PathDriver.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Closer than this, the look direction is noise and the rotation is left alone.
constexpr float kMinLookDistanceSquared = 1e-10f;

}  // namespace

PathDriver::PathDriver(Transform* transform, TweenPath path)
    : transform_(transform), path_(std::move(path)) {}

void PathDriver::SetLookAt(float lookAhead, Vector3 forward, Vector3 up) {
    lookAt_ = true;
    lookAhead_ = std::max(lookAhead, 0.0001f);
    up_ = up;
    forwardOffset_ = Quaternion::Inverse(Quaternion::LookRotation(forward, up));
}

void PathDriver::Apply(float progress, int /*increments*/) {
    const Vector3 position = path_.PointAt(progress);
    transform_->SetPosition(position);
    if (!lookAt_) {
        return;
    }
    // At the end of an open path there is nothing ahead; keep facing the way it came.
    const bool atOpenEnd = !path_.Closed() && progress + lookAhead_ > 1.0f;
    const Vector3 direction = atOpenEnd ? position - path_.PointAt(progress - lookAhead_)
                                        : path_.PointAt(progress + lookAhead_) - position;
    if (direction.SqrMagnitude() > kMinLookDistanceSquared) {
        transform_->SetRotation(Quaternion::LookRotation(direction, up_) * forwardOffset_);
    }
}

}  // namespace engine
