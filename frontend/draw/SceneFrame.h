#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class Material;
class Mesh;
class World;
}  // namespace engine

namespace frontend {

// One camera's view. The view matrix turns the engine's left-handed world into OpenGL's
// right-handed eye space (z mirrored), so the image is the one the engine's camera sees.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    engine::CameraClearFlags clearFlags = engine::CameraClearFlags::Skybox;
    engine::Color background;
    int cullingMask = ~0;
    // The render texture the camera draws into, by name, and its size; empty for the screen.
    std::string targetTexture;
    glm::ivec2 targetSize{0};
};

// A mesh renderer to draw: pointers stay valid for the frame in which they were taken.
struct DrawItem {
    const engine::Mesh* mesh = nullptr;
    // The renderer's material in use (its own instance once it has one); null for none.
    const engine::Material* material = nullptr;
    glm::mat4 model{1.0f};
    int layer = 0;
};

struct LightData {
    engine::LightType type = engine::LightType::Directional;
    glm::vec3 position{0.0f};
    // Where the light shines: its object's forward axis.
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    engine::Color color;
    float intensity = 1.0f;
    float range = 10.0f;
};

struct FogData {
    bool enabled = false;
    engine::FogMode mode = engine::FogMode::ExponentialSquared;
    engine::Color color;
    float start = 0.0f;
    float end = 300.0f;
    float density = 0.01f;
};

// Ambient light as a sky, horizon and ground gradient (a flat ambient has all three equal).
struct AmbientData {
    engine::Color sky;
    engine::Color equator;
    engine::Color ground;
};

// The sky a camera that clears to its skybox shows: a gradient from the top through the
// horizon to the ground.
struct SkyData {
    engine::Color top;
    engine::Color horizon;
    engine::Color ground;
};

// The particles a system emitted at the start of one cycle, `age` seconds ago.
struct ParticleBurst {
    glm::vec3 origin{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    // Picks each particle's direction and speed, stable for the system.
    std::uint64_t seed = 0;
    // The system's world scale.
    float scale = 1.0f;
    int layer = 0;
};

// Everything the 3D pass draws in one frame, read from the world without changing it.
struct SceneFrame {
    // In drawing order (increasing camera depth).
    std::vector<CameraView> cameras;
    std::vector<DrawItem> items;
    std::vector<LightData> lights;
    std::vector<ParticleBurst> particles;
    FogData fog;
    AmbientData ambient;
    SkyData sky;
};

SceneFrame BuildSceneFrame(engine::World& world);

// The bursts of a particle system that are still visible.
std::vector<ParticleBurst> VisibleBursts(float cycleTime, float duration, bool playing, bool loop,
                                         float lifetime, float lifeLeft);

}  // namespace frontend
