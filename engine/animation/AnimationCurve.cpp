/*
 * Holds keyframes in time order and interpolates between neighbours. The constructor goes through
 * SetKeys, so Evaluate can rely on sorted keys for its binary search.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero in the slope, so the line collapses to one key and the end
    // value is dropped.
    if (timeStart == timeEnd) {
        return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stable, so keys sharing a time keep the order they were given in.
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
    keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key later than time. The early returns ensure that it and its predecessor exist,
    // and that span is above 0.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so span scales them to the segment. From (0, 0) to (2,
    // 10) with slopes of 5, time 1 gives 0 + 1.25 + 5 - 1.25 = 5.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * from.value +
           (s3 - 2.0f * s2 + s) * span * from.outTangent + (-2.0f * s3 + 3.0f * s2) * to.value +
           (s3 - s2) * span * to.inTangent;
}

}  // namespace engine
