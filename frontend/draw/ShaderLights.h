#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "frontend/draw/SceneFrame.h"

namespace frontend {

// A frame's lights as the lit shader takes them, by kind, since the shader is built for the
// number of each: directional ones by the direction towards them, point ones by position and
// 1 / range squared; colours times intensity.
struct ShaderLights {
    std::vector<glm::vec3> directionalToLight;
    std::vector<glm::vec3> directionalColor;
    std::vector<glm::vec3> pointPosition;
    std::vector<glm::vec3> pointColor;
    std::vector<float> pointInverseRangeSquared;
};

// The first `most` lights. A spot light shines as a point light: the engine's lights have no
// cone.
ShaderLights ShaderLightsOf(const std::vector<LightData>& lights, int most);

}  // namespace frontend
