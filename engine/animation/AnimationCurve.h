#pragma once

#include <vector>

namespace engine {

// A key of an AnimationCurve: the value at a time and the slopes arriving and leaving.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keyframes, evaluated as cubic Hermite segments with each key's tangents, as
// authored curves are in the familiar engine. Before the first key and after the last it holds
// their values; a curve without keys is 0 everywhere.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // In time order.
    const std::vector<Keyframe>& Keys() const { return keys_; }
    // Sorts the keys by time.
    void SetKeys(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
