#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

// Where ambient light comes from, with the familiar engine's values.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's sky, ambient light and fog, per world; a new world has the familiar engine's
// defaults (sky ambient, grey fog switched off).
class RenderSettings {
  public:
    static const std::shared_ptr<Material>& Skybox();
    static void SetSkybox(std::shared_ptr<Material> skybox);

    static engine::AmbientMode AmbientMode();
    static void SetAmbientMode(engine::AmbientMode mode);
    // The flat ambient colour; the same value as the sky colour of the three-colour gradient.
    static engine::Color AmbientLight();
    static void SetAmbientLight(engine::Color color);
    static engine::Color AmbientSkyColor();
    static void SetAmbientSkyColor(engine::Color color);
    static engine::Color AmbientEquatorColor();
    static void SetAmbientEquatorColor(engine::Color color);
    static engine::Color AmbientGroundColor();
    static void SetAmbientGroundColor(engine::Color color);

    static bool Fog();
    static void SetFog(bool enabled);
    static engine::FogMode FogMode();
    static void SetFogMode(engine::FogMode mode);
    static engine::Color FogColor();
    static void SetFogColor(engine::Color color);
    // Linear fog starts and ends at these distances from the camera.
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);
    // Density of the exponential modes.
    static float FogDensity();
    static void SetFogDensity(float density);
};

}  // namespace engine
