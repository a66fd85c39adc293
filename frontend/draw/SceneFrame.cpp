/*
 * Gathers what the 3D pass needs from the world into one SceneFrame. BuildSceneFrame first copies
 * cameras, ambient light, fog and sky, then lets PoseModels fill the overrides from which
 * WorldMatrices works, so that has to happen before a matrix is asked for. Mesh items and particle
 * systems share those matrices, while cameras and lights read their transforms directly. Particles
 * are reduced to bursts with an age; their single points are not worked out here.
 */
#include "frontend/draw/SceneFrame.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/loop/World.h"
#include "engine/math/GlmConversions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frontend/draw/WorldMatrices.h"
#include "frontend/pose/PosedModels.h"

namespace frontend {
namespace {

CameraView ViewOf(const engine::Camera& camera) {
    const engine::Transform& transform = *camera.GetTransform();
    const glm::vec3 position = engine::ToGlm(transform.Position());
    // Only position and rotation go in, so a scale on the camera's object does not stretch the
    // image.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), position) *
                           glm::mat4_cast(engine::ToGlm(transform.Rotation()));
    CameraView view;
    // The mirror comes after the inverse, in eye space: a point 5 units ahead of the camera has z
    // = 5 there and ends at -5, the side OpenGL looks towards.
    view.view = glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(pose);
    const float aspect = camera.Aspect();
    if (camera.Orthographic()) {
        // This is half the height of the view: size 5 with aspect 2 shows 20 by 10 units.
        const float size = camera.OrthographicSize();
        view.projection = glm::ortho(-size * aspect, size * aspect, -size, size,
                                     camera.NearClipPlane(), camera.FarClipPlane());
    } else {
        view.projection = glm::perspective(glm::radians(camera.FieldOfView()), aspect,
                                           camera.NearClipPlane(), camera.FarClipPlane());
    }
    view.position = position;
    view.clearFlags = camera.ClearFlags();
    view.background = camera.BackgroundColor();
    view.cullingMask = camera.CullingMask();
    const engine::RenderTexture& target = camera.TargetTexture();
    // Without a name the target fields keep their defaults, which mean the screen.
    if (!target.name.empty()) {
        view.targetTexture = target.name;
        view.targetSize = {target.width, target.height};
    }
    return view;
}

std::vector<CameraView> Cameras() {
    std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
    // Stable, so cameras of equal depth keep the order of the engine's list instead of swapping
    // places.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto* a, const auto* b) { return a->Depth() < b->Depth(); });
    std::vector<CameraView> views;
    views.reserve(cameras.size());
    for (const engine::Camera* camera : cameras) {
        views.push_back(ViewOf(*camera));
    }
    return views;
}

LightData LightOf(const engine::Light& light) {
    const engine::Transform& transform = *light.GetTransform();
    // Filled by position, so the values must follow the order of LightData's fields.
    return {light.Type(),
            engine::ToGlm(transform.Position()),
            engine::ToGlm(transform.Forward()),
            light.Color(),
            light.Intensity(),
            light.Range()};
}

AmbientData Ambient() {
    // Every mode other than Trilight is treated as a flat colour.
    if (engine::RenderSettings::AmbientMode() == engine::AmbientMode::Trilight) {
        return {engine::RenderSettings::AmbientSkyColor(),
                engine::RenderSettings::AmbientEquatorColor(),
                engine::RenderSettings::AmbientGroundColor()};
    }
    const engine::Color flat = engine::RenderSettings::AmbientLight();
    return {flat, flat, flat};
}

// The skybox material's tints when it has them; a clear winter sky without a skybox.
SkyData Sky() {
    const std::shared_ptr<engine::Material>& skybox = engine::RenderSettings::Skybox();
    if (!skybox) {
        return {{0.33f, 0.56f, 0.86f}, {0.84f, 0.92f, 0.98f}, {0.6f, 0.65f, 0.72f}};
    }
    const auto tint = [&](std::string_view property, engine::Color fallback) {
        return skybox->HasProperty(property) ? skybox->GetColor(property) : fallback;
    };
    const engine::Color top = tint("_SkyTint", skybox->Color());
    // Without a horizon colour of its own, the horizon is the top colour moved 55% of the way to
    // white: a channel of 0.2 becomes 0.64.
    return {top, tint("_HorizonColor", engine::Color::Lerp(top, engine::Color::White(), 0.55f)),
            tint("_GroundColor", {0.6f, 0.65f, 0.72f})};
}

FogData Fog() {
    return {engine::RenderSettings::Fog(),
            engine::RenderSettings::FogMode(),
            engine::RenderSettings::FogColor(),
            engine::RenderSettings::FogStartDistance(),
            engine::RenderSettings::FogEndDistance(),
            engine::RenderSettings::FogDensity()};
}

}  // namespace

std::vector<ParticleBurst> VisibleBursts(float cycleTime, float duration, bool playing, bool loop,
                                         float lifetime, float lifeLeft) {
    // Every cycle bursts at its start. Once emission stops, time runs on in the particles' life.
    std::vector<ParticleBurst> bursts;
    // After a stop the age is the cycle time plus the life already used up. With a cycle time of
    // 0.5, a lifetime of 2 and 1.2 left, that is 0.5 + 0.8 = 1.3.
    const float age = playing ? cycleTime : cycleTime + (lifetime - lifeLeft);
    if (age < lifetime) {
        bursts.push_back({.age = age, .lifetime = lifetime});
    }
    // The burst of the cycle before can outlive its cycle. With duration 1, lifetime 1.5 and cycle
    // time 0.3, bursts aged 0.3 and 1.3 are both visible; from 0.5 on only the newer one is left.
    // The check on the duration keeps a zero-length cycle from adding the same burst twice.
    if (loop && duration > 0.0f && age + duration < lifetime) {
        bursts.push_back({.age = age + duration, .lifetime = lifetime});
    }
    return bursts;
}

SceneFrame BuildSceneFrame(engine::World& world) {
    SceneFrame frame;
    frame.cameras = Cameras();
    frame.ambient = Ambient();
    frame.fog = Fog();
    frame.sky = Sky();

    LocalOverrides overrides;
    PoseModels(world, overrides);
    WorldMatrices matrices(overrides);

    const engine::RenderRegistry& registry = world.Service<engine::RenderRegistry>();
    frame.items.reserve(registry.Renderers().size());
    for (engine::Renderer* renderer : registry.Renderers()) {
        const auto* filter = renderer->GetComponent<engine::MeshFilter>();
        // A renderer without a mesh has nothing to draw. A missing material does not skip it; the
        // item then carries null.
        if (!filter || !filter->SharedMesh()) {
            continue;
        }
        frame.items.push_back({filter->SharedMesh().get(), renderer->SharedMaterial().get(),
                               matrices.Of(renderer->GetTransform()), renderer->Layer()});
    }
    for (const engine::Light* light : registry.Lights()) {
        frame.lights.push_back(LightOf(*light));
    }
    for (const engine::ParticleSystem* system : registry.ParticleSystems()) {
        if (!system->HasParticles()) {
            continue;
        }
        const glm::mat4& model = matrices.Of(system->GetTransform());
        for (ParticleBurst burst :
             VisibleBursts(system->Time(), system->Duration(), system->IsPlaying(), system->Loop(),
                           system->StartLifetime(), system->ParticleLifeLeft())) {
            // The fourth column of a model matrix is its translation.
            burst.origin = glm::vec3(model[3]);
            // Both bursts of a system get the same seed, so each cycle throws its particles in the
            // same pattern.
            burst.seed = system->InstanceId();
            // The length of the first column is the scale along x, which stands for all three
            // axes.
            burst.scale = glm::length(glm::vec3(model[0]));
            burst.layer = system->GetGameObject()->Layer();
            frame.particles.push_back(burst);
        }
    }
    return frame;
}

}  // namespace frontend
