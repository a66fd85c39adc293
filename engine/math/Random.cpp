#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/math/Mathf.h"
#include "engine/math/RandomDraw.h"

namespace engine {

namespace {

// One generator per thread so that independent worlds on different threads do not share a
// sequence; unseeded threads start from the system's entropy like a normal game launch.
std::mt19937& Generator() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}

// In [-1, 1].
float SignedUnit() {
    return Random::Value() * 2.0f - 1.0f;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return random_draw::IntInRange(Generator(), minInclusive, maxExclusive);
}

float Random::Range(float min, float max) {
    const double t = random_draw::UnitClosed(Generator());
    const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    // Rounding to float must not step outside the bounds.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    return static_cast<float>(random_draw::UnitClosed(Generator()));
}

Vector2 Random::InsideUnitCircle() {
    // Rejection keeps the distribution uniform over the disc.
    while (true) {
        const float x = SignedUnit();
        const float y = SignedUnit();
        if (x * x + y * y <= 1.0f) {
            return {x, y};
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const float x = SignedUnit();
        const float y = SignedUnit();
        const float z = SignedUnit();
        if (x * x + y * y + z * z <= 1.0f) {
            return {x, y, z};
        }
    }
}

Vector3 Random::OnUnitSphere() {
    // Uniform height and longitude give a uniform point on the sphere (Archimedes).
    const float z = SignedUnit();
    const float longitude = Value() * 2.0f * Mathf::PI();
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(longitude), radius * std::sin(longitude), z};
}

Quaternion Random::Rotation() {
    // Shoemake's method: three uniforms give a uniformly distributed unit quaternion.
    const float u1 = Value();
    const float u2 = Value() * 2.0f * Mathf::PI();
    const float u3 = Value() * 2.0f * Mathf::PI();
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3));
}

}  // namespace engine
