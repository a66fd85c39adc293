/*
 * Splits the lights by kind into parallel arrays, in which one index of a kind's arrays describes
 * one light, in the order given.
 */
#include "frontend/draw/ShaderLights.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace frontend {

ShaderLights ShaderLightsOf(const std::vector<LightData>& lights, int most) {
    ShaderLights shaded;
    // A negative `most` is raised to 0 first, since the cast would turn -1 into a huge count.
    const std::size_t count = std::min(lights.size(), static_cast<std::size_t>(std::max(most, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        const LightData& light = lights[i];
        const glm::vec3 color =
            glm::vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
        if (light.type == engine::LightType::Directional) {
            shaded.directionalToLight.push_back(-glm::normalize(light.direction));
            shaded.directionalColor.push_back(color);
        } else {
            // A range of 0 would divide by zero below.
            const float range = std::max(light.range, 1e-3f);
            shaded.pointPosition.push_back(light.position);
            shaded.pointColor.push_back(color);
            shaded.pointInverseRangeSquared.push_back(1.0f / (range * range));
        }
    }
    return shaded;
}

}  // namespace frontend
