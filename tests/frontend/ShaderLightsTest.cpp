#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "frontend/draw/ShaderLights.h"

namespace frontend {
namespace {

LightData Light(engine::LightType type, glm::vec3 position, float intensity, float range) {
    LightData light;
    light.type = type;
    light.position = position;
    light.direction = {0.0f, -2.0f, 0.0f};
    light.color = {1.0f, 0.5f, 0.25f, 1.0f};
    light.intensity = intensity;
    light.range = range;
    return light;
}

// The shader is built for a number of lights of each kind: every light lands with its kind,
// a spot light with the point lights, directions point towards the light, colours carry the
// intensity and ranges come as 1 / range squared.
TEST(ShaderLights, SortsLightsByKindInTheShadersTerms) {
    const ShaderLights lights =
        ShaderLightsOf({Light(engine::LightType::Point, {1.0f, 2.0f, 3.0f}, 2.0f, 4.0f),
                        Light(engine::LightType::Directional, {}, 0.5f, 10.0f),
                        Light(engine::LightType::Spot, {-1.0f, 0.0f, 0.0f}, 1.0f, 0.5f)},
                       8);
    ASSERT_EQ(lights.directionalToLight.size(), 1u);
    EXPECT_EQ(lights.directionalToLight[0], glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(lights.directionalColor[0], glm::vec3(0.5f, 0.25f, 0.125f));
    ASSERT_EQ(lights.pointPosition.size(), 2u);
    EXPECT_EQ(lights.pointPosition[0], glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(lights.pointColor[0], glm::vec3(2.0f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(lights.pointInverseRangeSquared[0], 1.0f / 16.0f);
    EXPECT_EQ(lights.pointPosition[1], glm::vec3(-1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(lights.pointInverseRangeSquared[1], 4.0f);
}

TEST(ShaderLights, TakesOnlyTheFirstLightsTheShaderHolds) {
    const std::vector<LightData> many(10, Light(engine::LightType::Point, {}, 1.0f, 1.0f));
    EXPECT_EQ(ShaderLightsOf(many, 8).pointPosition.size(), 8u);
}

}  // namespace
}  // namespace frontend
