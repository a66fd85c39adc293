#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Halvings of a sample interval when placing a point: 2^-16 of the interval is far below
// anything visible.
constexpr int kSearchIterations = 16;

}  // namespace

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, bool closed, int resolution)
    : points_(std::move(points)),
      type_(type),
      closed_(closed),
      resolution_(std::max(resolution, 1)) {
    const int samples = SegmentCount() * resolution_;
    lengths_.reserve(static_cast<std::size_t>(samples) + 1);
    lengths_.push_back(0.0f);
    Vector3 previous = points_.front();
    for (int sample = 1; sample <= samples; ++sample) {
        const int segment = (sample - 1) / resolution_;
        const float t = static_cast<float>(sample - segment * resolution_) / resolution_;
        const Vector3 point = SegmentPoint(segment, t);
        lengths_.push_back(lengths_.back() + Vector3::Distance(previous, point));
        previous = point;
    }
}

int TweenPath::SegmentCount() const {
    const int count = static_cast<int>(points_.size());
    return closed_ ? count : count - 1;
}

Vector3 TweenPath::ControlPoint(int index) const {
    const int count = static_cast<int>(points_.size());
    if (closed_) {
        return points_[static_cast<std::size_t>(((index % count) + count) % count)];
    }
    // An open path repeats its end points as the outer controls.
    return points_[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

Vector3 TweenPath::SegmentPoint(int segment, float t) const {
    const Vector3 p1 = ControlPoint(segment);
    const Vector3 p2 = ControlPoint(segment + 1);
    // The ends are exact so a loop starts and ends precisely on its points.
    if (t <= 0.0f) {
        return p1;
    }
    if (t >= 1.0f) {
        return p2;
    }
    if (type_ == PathType::Linear) {
        return Vector3::LerpUnclamped(p1, p2, t);
    }
    const Vector3 p0 = ControlPoint(segment - 1);
    const Vector3 p3 = ControlPoint(segment + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 TweenPath::PointAt(float fraction) const {
    fraction = closed_ ? fraction - std::floor(fraction) : std::clamp(fraction, 0.0f, 1.0f);
    const float length = Length();
    if (length <= 0.0f) {
        return points_.front();
    }
    const float distance = fraction * length;
    // The last sample at or before the distance; the next sample closes its interval.
    const std::size_t i = static_cast<std::size_t>(
        std::upper_bound(lengths_.begin() + 1, lengths_.end() - 1, distance) - lengths_.begin() -
        1);
    const int segment = static_cast<int>(i) / resolution_;
    const float index = static_cast<float>(static_cast<int>(i) % resolution_);
    // Parameter within the segment at a fraction of the way to the next sample.
    const auto parameter = [&](float within) { return (index + within) / resolution_; };
    const float remaining = distance - lengths_[i];
    if (remaining >= lengths_[i + 1] - lengths_[i]) {
        return SegmentPoint(segment, parameter(1.0f));
    }
    const Vector3 from = SegmentPoint(segment, parameter(0.0f));
    if (remaining <= 0.0f) {
        return from;
    }
    // Between two samples the curve is nearly straight, but its parameter does not run at an
    // even pace; find the point whose chord from the sample covers the remaining distance.
    float low = 0.0f;
    float high = 1.0f;
    for (int iteration = 0; iteration < kSearchIterations; ++iteration) {
        const float middle = 0.5f * (low + high);
        if (Vector3::Distance(from, SegmentPoint(segment, parameter(middle))) < remaining) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return SegmentPoint(segment, parameter(0.5f * (low + high)));
}

}  // namespace engine
