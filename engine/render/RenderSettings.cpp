/*
 * Stores the sky, ambient light and fog of a scene in one record, held as a service of the current
 * world. The accessors fetch that record anew on each call, so they follow a change of the current
 * world. Setters store what they are given, without a check or a message.
 */
#include "engine/render/RenderSettings.h"

#include "engine/loop/World.h"

namespace engine {
namespace {

struct RenderSettingsData {
    std::shared_ptr<Material> skybox;
    AmbientMode ambientMode = AmbientMode::Skybox;
    // Also serves as the flat ambient colour, so there is no separate field for that.
    Color ambientSky{0.212f, 0.227f, 0.259f};
    Color ambientEquator{0.114f, 0.125f, 0.133f};
    Color ambientGround{0.047f, 0.043f, 0.035f};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;
};

RenderSettingsData& Data() {
    return World::Current().Service<RenderSettingsData>();
}

}  // namespace

// Refers to the world's own pointer, so a later SetSkybox changes what a kept reference shows;
// copy it to hold on to a material.
const std::shared_ptr<Material>& RenderSettings::Skybox() {
    return Data().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> skybox) {
    Data().skybox = std::move(skybox);
}

AmbientMode RenderSettings::AmbientMode() {
    return Data().ambientMode;
}
// The parameter type needs its namespace: within the class scope, AmbientMode names the method.
// SetFogMode has the same need.
void RenderSettings::SetAmbientMode(engine::AmbientMode mode) {
    Data().ambientMode = mode;
}
Color RenderSettings::AmbientLight() {
    return Data().ambientSky;
}
// Overwrites the sky colour of the gradient too: after this call AmbientSkyColor returns the same
// colour.
void RenderSettings::SetAmbientLight(Color color) {
    Data().ambientSky = color;
}
Color RenderSettings::AmbientSkyColor() {
    return Data().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(Color color) {
    Data().ambientSky = color;
}
Color RenderSettings::AmbientEquatorColor() {
    return Data().ambientEquator;
}
void RenderSettings::SetAmbientEquatorColor(Color color) {
    Data().ambientEquator = color;
}
Color RenderSettings::AmbientGroundColor() {
    return Data().ambientGround;
}
void RenderSettings::SetAmbientGroundColor(Color color) {
    Data().ambientGround = color;
}

bool RenderSettings::Fog() {
    return Data().fog;
}
void RenderSettings::SetFog(bool enabled) {
    Data().fog = enabled;
}
FogMode RenderSettings::FogMode() {
    return Data().fogMode;
}
void RenderSettings::SetFogMode(engine::FogMode mode) {
    Data().fogMode = mode;
}
Color RenderSettings::FogColor() {
    return Data().fogColor;
}
void RenderSettings::SetFogColor(Color color) {
    Data().fogColor = color;
}
float RenderSettings::FogStartDistance() {
    return Data().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    Data().fogStart = distance;
}
float RenderSettings::FogEndDistance() {
    return Data().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    Data().fogEnd = distance;
}
float RenderSettings::FogDensity() {
    return Data().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    Data().fogDensity = density;
}

}  // namespace engine
