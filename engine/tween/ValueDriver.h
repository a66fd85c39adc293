#pragma once

#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Tweens a value read and written through a getter and a setter, from the value at the start
// to endValue. Incremental loops add the whole change once more each cycle.
template <class T>
class ValueDriver final : public TweenDriver {
  public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

    void Capture() override { start_ = getter_(); }
    void Apply(float progress, int increments) override {
        const float u = progress + static_cast<float>(increments);
        // Exactly the end value at the end, whatever the float rounding of the blend.
        setter_(u == 1.0f ? end_ : Interpolate(start_, end_, u));
    }

  private:
    static float Interpolate(float a, float b, float u) { return a + (b - a) * u; }
    static Vector3 Interpolate(Vector3 a, Vector3 b, float u) {
        return Vector3::LerpUnclamped(a, b, u);
    }
    static Color Interpolate(Color a, Color b, float u) { return a * (1.0f - u) + b * u; }
    // Along the shortest arc; beyond 1 it keeps turning the same way.
    static Quaternion Interpolate(Quaternion a, Quaternion b, float u) {
        return Quaternion::SlerpUnclamped(a, b, u);
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

}  // namespace engine
