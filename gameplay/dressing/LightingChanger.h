#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Light;
class Material;
template <class T>
class TypeDescription;
}  // namespace engine

// A stage's lighting: when it is enabled it sets the scene's sky, ambient light, fog and sun
// colour, each part only if its switch is on (fog is switched off when its switch is off), so
// each family of stages brings its own mood into the one game scene.
class LightingChanger : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<LightingChanger>& type);

  protected:
    void OnEnable() override;

  private:
    void ApplyEnvironment() const;
    void ApplyFog() const;

    bool useSkyboxSettings = false;
    std::shared_ptr<engine::Material> skyboxMaterial;
    bool useEnvironmentSettings = false;
    engine::Color ambientLightColor = engine::Color::Gray();
    engine::Color ambientSkyColor = engine::Color::Gray();
    engine::Color ambientEquatorColor = engine::Color::Gray();
    engine::Color ambientGroundColor = engine::Color::Gray();
    engine::AmbientMode ambientMode = engine::AmbientMode::Skybox;
    bool useFog = false;
    engine::Color fogColor = engine::Color::Gray();
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    engine::FogMode fogMode = engine::FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    bool useLightSettings = false;
    engine::Handle<engine::Light> directionalLight;
    engine::Color directionalLightColor = engine::Color::White();
};
