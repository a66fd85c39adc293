#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/PathType.h"

namespace engine {

// A curve through control points, measured so that it can be walked at constant speed: each
// segment is sampled `resolution` times and points are found by arc length along the samples.
// A closed path runs on from the last point back to the first.
class TweenPath {
  public:
    // Needs at least two points; resolution is at least 1.
    TweenPath(std::vector<Vector3> points, PathType type, bool closed, int resolution);

    float Length() const { return lengths_.back(); }
    bool Closed() const { return closed_; }
    // The point at a fraction of the length; a closed path wraps, an open one clamps.
    Vector3 PointAt(float fraction) const;

  private:
    int SegmentCount() const;
    // Point at parameter t in [0, 1] of one segment.
    Vector3 SegmentPoint(int segment, float t) const;
    Vector3 ControlPoint(int index) const;

    std::vector<Vector3> points_;
    PathType type_;
    bool closed_;
    int resolution_;
    // Arc length from the start at each sample, segment by segment.
    std::vector<float> lengths_;
};

}  // namespace engine
