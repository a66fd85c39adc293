/*
 * Checks the step from engine scene to plain draw data. BuildSceneFrame gathers cameras,
 * renderers, lights and render settings into a SceneFrame, LookOf reduces a material to its
 * shading values, and VisibleBursts works out which particle bursts are still alive. The scene
 * tests build a small world through the engine's own calls, take a frame from it and compare the
 * two. A frame holds the state at the time of the call, so a changed setting needs another build.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/vec4.hpp>

#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frontend/draw/MaterialLook.h"
#include "frontend/draw/SceneFrame.h"

namespace frontend {
namespace {

using engine::Vector3;

// Makes a cube with everything it needs to be drawn and returns its renderer, so that a test can
// spoil or change one thing. GameObject::Create is not told which world to use, so the test's
// world must exist before this is called.
engine::MeshRenderer* Prop(const std::string& name, Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::Mesh::Primitive(engine::PrimitiveType::Cube));
    return object->AddComponent<engine::MeshRenderer>();
}

// The drawn view must be the one the engine's camera maths describes, or presses aimed through
// the camera (and the game's own screen points) would not match what the player sees.
TEST(SceneFrame, CameraViewMatchesTheEnginesProjection) {
    engine::World world;
    engine::Screen::SetResolution(540, 960, false);
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->GetTransform()->SetPosition({1.0f, 3.0f, -6.0f});
        // Turned about all three axes and moved off the origin, so that a wrong sign or rotation
        // order cannot cancel out.
        object->GetTransform()->SetEulerAngles({20.0f, 35.0f, 5.0f});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetFieldOfView(50.0f);
        camera->SetOrthographic(orthographic);
        const SceneFrame frame = BuildSceneFrame(world);
        ASSERT_EQ(frame.cameras.size(), 1u);
        const CameraView& view = frame.cameras[0];
        // The points differ on every axis, so agreement at the middle of the view alone is not
        // enough.
        for (const Vector3 point : {Vector3(0, 0, 0), Vector3(4, 1, 3), Vector3(-2, 5, 10)}) {
            const Vector3 expected = camera->WorldToScreenPoint(point);
            const glm::vec4 clip =
                view.projection * view.view * glm::vec4(point.x, point.y, point.z, 1.0f);
            // Checked before the division by w: a point behind a perspective camera has a negative
            // w and would come out mirrored, yet still look like a valid position.
            ASSERT_GT(clip.w, 0.0f) << "in front of the camera";
            // Dividing by w gives -1 to 1 across the view, which is then stretched to pixels: 0
            // becomes (0 + 1) * 0.5 * 540 = 270, the middle. The tolerance is a twentieth of a
            // pixel.
            EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f * 540.0f, expected.x, 0.05f);
            EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f * 960.0f, expected.y, 0.05f);
        }
        // The next pass makes its own camera and expects to find exactly one in the frame, so this
        // one must go at once.
        world.DestroyImmediate(object);
    }
}

// A menu's preview draws into a texture of its own size, whatever the screen's shape.
TEST(SceneFrame, ACameraWithATargetTextureProjectsOntoThatTexture) {
    engine::World world;
    engine::Screen::SetResolution(540, 960, false);
    engine::GameObject* object = engine::GameObject::Create("Preview");
    object->GetTransform()->SetPosition({0.0f, 1.0f, -5.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    // The name, then the width and height in pixels; the shape differs from the screen's on
    // purpose.
    camera->SetTargetTexture({"Previews/Test", 300, 200});

    const SceneFrame frame = BuildSceneFrame(world);
    ASSERT_EQ(frame.cameras.size(), 1u);
    const CameraView& view = frame.cameras[0];
    EXPECT_EQ(view.targetTexture, "Previews/Test");
    EXPECT_EQ(view.targetSize, glm::ivec2(300, 200));
    const Vector3 point(1.5f, 2.0f, 1.0f);
    const Vector3 expected = camera->WorldToScreenPoint(point);
    const glm::vec4 clip = view.projection * view.view * glm::vec4(point.x, point.y, point.z, 1.0f);
    // Scaled by the texture's 300 x 200, not by the screen's size: WorldToScreenPoint answers in
    // the target's pixels too.
    EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f * 300.0f, expected.x, 0.05f);
    EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f * 200.0f, expected.y, 0.05f);
    // 300 / 200 = 1.5, where the screen would give 540 / 960 = 0.5625.
    EXPECT_NEAR(camera->Aspect(), 1.5f, 1e-6f);
}

TEST(SceneFrame, ListsTheRenderersToDrawWithTheMaterialInUse) {
    engine::World world;
    auto shared = std::make_shared<engine::Material>("Ice");
    engine::MeshRenderer* plain = Prop("Plain", {0, 0, 0});
    plain->SetSharedMaterial(shared);
    engine::MeshRenderer* tinted = Prop("Tinted", {2, 0, 0});
    tinted->SetSharedMaterial(shared);
    // Asking for GetMaterial gives this renderer its own copy, so the red does not reach the plain
    // prop, which still uses `shared`.
    tinted->GetMaterial()->SetColor(engine::Color::Red());
    tinted->GetGameObject()->SetLayer(5);
    // Three ways to drop out of the frame follow: an inactive object, a disabled renderer and a
    // renderer with no mesh.
    Prop("Hidden", {4, 0, 0})->GetGameObject()->SetActive(false);
    Prop("Off", {6, 0, 0})->SetEnabled(false);
    engine::GameObject::Create("NoMesh")->AddComponent<engine::MeshRenderer>();

    const SceneFrame frame = BuildSceneFrame(world);
    ASSERT_EQ(frame.items.size(), 2u);
    EXPECT_EQ(frame.items[0].material, shared.get());
    // Read from the renderer again because its material is no longer `shared`.
    EXPECT_EQ(frame.items[1].material, tinted->SharedMaterial().get()) << "its own instance";
    EXPECT_EQ(LookOf(frame.items[1].material).color, engine::Color::Red());
    EXPECT_EQ(frame.items[1].layer, 5);
    // glm matrices are stored by column, so index 3 is the translation: the prop's position with w
    // = 1.
    EXPECT_EQ(frame.items[1].model[3], glm::vec4(2, 0, 0, 1));
}

TEST(SceneFrame, CarriesLightsFogAmbientAndSky) {
    engine::World world;
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    // A quarter turn about x tips the forward axis from +z to straight down, hence the direction
    // of -1 in y below.
    sun->GetTransform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    sun->AddComponent<engine::Light>()->SetIntensity(0.8f);
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    engine::RenderSettings::SetFogEndDistance(60.0f);
    engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
    // In this mode the ground has a colour of its own; the flat mode further down must ignore it.
    engine::RenderSettings::SetAmbientGroundColor(engine::Color::Blue());
    auto skybox = std::make_shared<engine::Material>("Sky");
    skybox->SetColor("_SkyTint", engine::Color::Red());
    engine::RenderSettings::SetSkybox(skybox);

    const SceneFrame frame = BuildSceneFrame(world);
    ASSERT_EQ(frame.lights.size(), 1u);
    EXPECT_NEAR(frame.lights[0].direction.y, -1.0f, 1e-5f) << "shines along its forward axis";
    EXPECT_FLOAT_EQ(frame.lights[0].intensity, 0.8f);
    EXPECT_TRUE(frame.fog.enabled);
    EXPECT_EQ(frame.fog.mode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(frame.fog.end, 60.0f);
    EXPECT_EQ(frame.ambient.ground, engine::Color::Blue());
    EXPECT_EQ(frame.sky.top, engine::Color::Red());

    // One colour now serves sky and ground alike, so the blue set earlier must no longer show.
    engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
    engine::RenderSettings::SetAmbientLight(engine::Color::Green());
    const AmbientData flat = BuildSceneFrame(world).ambient;
    EXPECT_EQ(flat.sky, engine::Color::Green());
    EXPECT_EQ(flat.ground, engine::Color::Green());
}

TEST(MaterialLook, ReadsTheShadingPropertiesAndDefaultsWithoutAMaterial) {
    // A null material is allowed and gives an opaque default look.
    EXPECT_FALSE(LookOf(nullptr).transparent);
    EXPECT_LT(LookOf(nullptr).color.r, 1.0f) << "light grey, not white";
    engine::Material glass("Glass");
    glass.SetColor({0.5f, 0.8f, 1.0f, 0.4f});
    glass.SetColor("_EmissionColor", engine::Color::Blue());
    glass.SetFloat("_Glossiness", 0.9f);
    glass.SetTexture("_MainTex", "Textures/Frost");
    glass.SetTextureScale("_MainTex", {2.0f, 3.0f});
    const MaterialLook look = LookOf(&glass);
    EXPECT_TRUE(look.transparent);
    EXPECT_EQ(look.emission, engine::Color::Blue());
    EXPECT_FLOAT_EQ(look.glossiness, 0.9f);
    EXPECT_EQ(look.texture, "Textures/Frost");
    EXPECT_EQ(look.textureScale, glm::vec2(2.0f, 3.0f));
}

// A burst leaves at the start of each cycle, so its age is the time since that start. Looping at
// 0.25 s, the burst before is 0.25 + 1 = 1.25 s old and still within its 1.5 s life, while the one
// before that, at 2.25 s, is gone. Bursts are listed youngest first.
TEST(ParticleBursts, EachCycleBurstsAndTheLastParticlesLiveOnAfterAStop) {
    struct Case {
        const char* name;
        float time;
        bool playing;
        bool loop;
        // Seconds until the last particle dies, which dates the burst once playing has stopped: 1
        // + 1.5 - 1.3 = 1.2 s old. The playing rows leave it at 0 and still expect bursts.
        float lifeLeft;
        std::vector<float> ages;
    };
    // Duration 1 s, lifetime 1.5 s.
    const Case cases[] = {
        {"playing, first cycle", 0.25f, true, false, 0.0f, {0.25f}},
        {"looping: the last cycle's burst still out", 0.25f, true, true, 0.0f, {0.25f, 1.25f}},
        {"stopped: particles age on", 1.0f, false, false, 1.3f, {1.2f}},
        {"stopped: all gone", 1.0f, false, false, 0.0f, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<ParticleBurst> bursts =
            VisibleBursts(test.time, 1.0f, test.playing, test.loop, 1.5f, test.lifeLeft);
        // Stops here on a wrong count, as the loop below indexes `ages` by burst.
        ASSERT_EQ(bursts.size(), test.ages.size());
        for (std::size_t i = 0; i < bursts.size(); ++i) {
            EXPECT_FLOAT_EQ(bursts[i].age, test.ages[i]);
        }
    }
}

}  // namespace
}  // namespace frontend
