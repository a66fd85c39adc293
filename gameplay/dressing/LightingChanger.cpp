/*
 * Pushes authored lighting values into the global render settings each time the component is
 * enabled. OnEnable works through skybox, ambient light, fog and directional light, and a part
 * that is switched off, fog excepted, keeps whatever was set before. The previous values are not
 * saved, so disabling the component does not bring them back.
 */
#include "gameplay/dressing/LightingChanger.h"

#include "engine/assets/TypeDescription.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

using engine::RenderSettings;

void LightingChanger::Describe(engine::TypeDescription<LightingChanger>& type) {
    type.Field("useSkyboxSettings", &LightingChanger::useSkyboxSettings)
        .Field("skyboxMaterial", &LightingChanger::skyboxMaterial)
        .Field("useEnvironmentSettings", &LightingChanger::useEnvironmentSettings)
        .Field("ambientLightColor", &LightingChanger::ambientLightColor)
        .Field("ambientSkyColor", &LightingChanger::ambientSkyColor)
        .Field("ambientEquatorColor", &LightingChanger::ambientEquatorColor)
        .Field("ambientGroundColor", &LightingChanger::ambientGroundColor)
        .Field("ambientMode", &LightingChanger::ambientMode)
        .Field("useFog", &LightingChanger::useFog)
        .Field("fogColor", &LightingChanger::fogColor)
        .Field("fogStartDistance", &LightingChanger::fogStartDistance)
        .Field("fogEndDistance", &LightingChanger::fogEndDistance)
        .Field("fogMode", &LightingChanger::fogMode)
        .Field("fogDensity", &LightingChanger::fogDensity)
        .Field("useLightSettings", &LightingChanger::useLightSettings)
        .Field("directionalLight", &LightingChanger::directionalLight)
        .Field("directionalLightColor", &LightingChanger::directionalLightColor);
}

void LightingChanger::OnEnable() {
    if (useSkyboxSettings) {
        // The material is passed on as it is, so an unassigned one hands over a null pointer.
        RenderSettings::SetSkybox(skyboxMaterial);
    }
    if (useEnvironmentSettings) {
        ApplyEnvironment();
    }
    // Called without a test because it must also run when useFog is off, to clear fog that an
    // earlier stage left on.
    ApplyFog();
    if (useLightSettings) {
        if (engine::Light* light = directionalLight.Get()) {
            light->SetColor(directionalLightColor);
        }
    }
}

void LightingChanger::ApplyEnvironment() const {
    RenderSettings::SetAmbientMode(ambientMode);
    // Colours are written only for the two modes handled here. In any other mode, such as the
    // default Skybox, the authored ambient colours have no effect.
    if (ambientMode == engine::AmbientMode::Trilight) {
        RenderSettings::SetAmbientSkyColor(ambientSkyColor);
        RenderSettings::SetAmbientEquatorColor(ambientEquatorColor);
        RenderSettings::SetAmbientGroundColor(ambientGroundColor);
    } else if (ambientMode == engine::AmbientMode::Flat) {
        RenderSettings::SetAmbientLight(ambientLightColor);
    }
}

void LightingChanger::ApplyFog() const {
    RenderSettings::SetFog(useFog);
    if (!useFog) {
        return;
    }
    RenderSettings::SetFogMode(fogMode);
    RenderSettings::SetFogColor(fogColor);
    // Linear fog is defined by two distances and exponential fog by a density, so only the values
    // the mode uses are written. With the default ExponentialSquared, changing the start or end
    // distance does nothing.
    if (fogMode == engine::FogMode::Linear) {
        RenderSettings::SetFogStartDistance(fogStartDistance);
        RenderSettings::SetFogEndDistance(fogEndDistance);
    } else {
        RenderSettings::SetFogDensity(fogDensity);
    }
}
