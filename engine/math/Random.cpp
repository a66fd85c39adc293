#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/RandomDraw.h"
#include "engine/math/RandomState.h"

namespace engine {

namespace {

// Mirrors the thread's current world, which installs its own sequence.
RandomState*& InstalledState() {
    thread_local RandomState* state = nullptr;
    return state;
}

std::mt19937& Generator() {
    return RandomState::Current().Generator();
}

// In [-1, 1].
float SignedUnit() {
    return Random::Value() * 2.0f - 1.0f;
}

}  // namespace

RandomState::RandomState() : generator_(std::random_device{}()) {}

RandomState& RandomState::Current() {
    RandomState* state = InstalledState();
    if (!state) {
        throw std::logic_error("engine::Random needs a world on this thread");
    }
    return *state;
}

void RandomState::Install(RandomState* state) {
    InstalledState() = state;
}

void Random::InitState(std::uint32_t seed) {
    RandomState::Current().Seed(seed);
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
