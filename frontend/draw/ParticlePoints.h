#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "frontend/draw/SceneFrame.h"

namespace frontend {

struct ParticlePoint {
    glm::vec3 position;
    // Width of the billboard in world units.
    float size;
    float alpha;
};

// The particles of a burst `count` strong: thrown out and up from the origin, slowing down,
// shrinking and fading over their lifetime. Directions come from the burst's seed, never from
// the game's random source, so drawing does not change what the game rolls.
void AppendParticlePoints(const ParticleBurst& burst, int count,
                          std::vector<ParticlePoint>& points);

}  // namespace frontend
