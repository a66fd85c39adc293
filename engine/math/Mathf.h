#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers with the familiar engine's semantics (degrees, clamped lerps, half-even rounding).
struct Mathf {
    Mathf() = delete;

    static constexpr float PI() { return 3.14159265358979f; }
    static constexpr float Deg2Rad() { return PI() / 180.0f; }
    static constexpr float Rad2Deg() { return 180.0f / PI(); }
    // The smallest positive float, as the familiar engine defines it.
    static constexpr float Epsilon() { return std::numeric_limits<float>::denorm_min(); }
    static constexpr float Infinity() { return std::numeric_limits<float>::infinity(); }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static constexpr float Abs(float value) { return value < 0.0f ? -value : value; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    // Zero counts as positive.
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float Lerp(float a, float b, float t) {
        return LerpUnclamped(a, b, Clamp01(t));
    }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        return Abs(target - current) <= maxDelta ? target
                                                 : current + Sign(target - current) * maxDelta;
    }
    // Hermite ease between from and to; t is clamped.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon() * 8.0f);
    }

    static float Sqrt(float value) { return std::sqrt(value); }
    static float Pow(float value, float power) { return std::pow(value, power); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Floor(float value) { return std::floor(value); }
    static float Ceil(float value) { return std::ceil(value); }
    // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float value) {
        const float rounded = std::round(value);
        if (Abs(value - std::trunc(value)) == 0.5f) {
            return 2.0f * std::round(value * 0.5f);
        }
        return rounded;
    }
    static int RoundToInt(float value) { return static_cast<int>(Round(value)); }
    static int FloorToInt(float value) { return static_cast<int>(Floor(value)); }
    static int CeilToInt(float value) { return static_cast<int>(Ceil(value)); }

    // Wraps t into [0, length).
    static float Repeat(float t, float length) {
        return Clamp(t - Floor(t / length) * length, 0.0f, length);
    }
    // Bounces t back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }
    // Lerps along the shortest way around the circle; t is clamped.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
};

}  // namespace engine
