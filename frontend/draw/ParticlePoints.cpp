/*
 * Computes the billboards of one burst in closed form. Each position, size and alpha follows from
 * the burst's seed, age and scale, so nothing is stored between frames and the same burst at the
 * same age gives the same points.
 */
#include "frontend/draw/ParticlePoints.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace frontend {
namespace {

// A well-mixed value in [0, 1) from the seed and an index (SplitMix64's finaliser).
float Hash01(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (index + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // A float holds 24 bits exactly, so keeping the top 24 bits means the quotient never rounds up
    // to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

constexpr float kDrag = 2.5f;
constexpr float kGravity = -1.2f;

}  // namespace

void AppendParticlePoints(const ParticleBurst& burst, int count,
                          std::vector<ParticlePoint>& points) {
    if (burst.lifetime <= 0.0f || burst.age < 0.0f || burst.age >= burst.lifetime) {
        return;
    }
    // The check above keeps this below 1, so the base of the fade's power stays positive.
    const float life = burst.age / burst.lifetime;
    // Distance travelled under linear drag: v0 (1 - e^(-k t)) / k.
    const float travelled = (1.0f - std::exp(-kDrag * burst.age)) / kDrag;
    for (int i = 0; i < count; ++i) {
        // Each particle owns four hash indices, so a larger count adds particles without changing
        // the earlier ones.
        const auto index = static_cast<std::uint64_t>(i) * 4;
        const float azimuth = Hash01(burst.seed, index) * glm::two_pi<float>();
        const float rise = 0.15f + 0.85f * Hash01(burst.seed, index + 1);
        const float speed = (1.5f + 2.5f * Hash01(burst.seed, index + 2)) * burst.scale;
        // Completes `rise` to a unit vector, so `speed` alone sets the distance.
        const float flat = std::sqrt(1.0f - rise * rise);
        const glm::vec3 direction{flat * std::cos(azimuth), rise, flat * std::sin(azimuth)};
        const glm::vec3 fall{0.0f, 0.5f * kGravity * burst.age * burst.age * burst.scale, 0.0f};
        const float size =
            (0.08f + 0.1f * Hash01(burst.seed, index + 3)) * burst.scale * (1.0f - 0.6f * life);
        points.push_back({burst.origin + direction * speed * travelled + fall, size,
                          std::pow(1.0f - life, 1.5f)});
    }
}

}  // namespace frontend
