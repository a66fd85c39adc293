// The window's rendering cost on a busy level, in the offscreen renderer at 540 x 960: two
// stages of props back to back, four posed skaters, a dozen particle systems and the HUD,
// drawn and waited for (glFinish), beside the simulation's own frame of the same world and a
// bare clear of the window. Needs a display: run through scripts/with-xvfb (make bench does).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frontend/gl/FrameRenderer.h"
#include "frontend/input/ObjectPath.h"
#include "frontend/platform/SdlWindow.h"
#include "frontend/text/FontLocator.h"
#include "game/RegisterGame.h"
#include "tests/frontend/fixtures/FixtureComponents.h"

namespace {

constexpr glm::ivec2 kSize{540, 960};
constexpr int kParticleSystems = 12;

// The window, the world and its busy level, made for each run of a benchmark.
struct BusyLevel {
    std::unique_ptr<frontend::SdlWindow> window;
    std::string problem;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<frontend::FrameRenderer> renderer;

    BusyLevel() {
        window = frontend::SdlWindow::Open({.size = kSize, .vsync = false}, problem);
        if (!window) {
            return;
        }
        engine::Log::SetSink(std::make_shared<engine::CaptureSink>());
        world = std::make_unique<engine::World>();
        engine::AssetFolders::SetRoot(std::filesystem::path(FROSTLINE_SOURCE_DIR) /
                                      "tests/frontend/fixtures/assets");
        world->Service<engine::InputState>();
        engine::TypeRegistry& registry = world->Service<engine::TypeRegistry>();
        RegisterGame(*world);
        frontend::fixtures::RegisterFixtureTypes(registry);
        engine::SceneFiles::Install(*world);
        engine::Screen::SetResolution(kSize.x, kSize.y, false);
        renderer = std::make_unique<frontend::FrameRenderer>(frontend::LocateFont().found);
        world->LoadSceneNow("Flow");
        frontend::FindObject(*world, "Canvas/Home")->SetActive(false);
        frontend::FindObject(*world, "Canvas/Hud", true)->SetActive(true);
        for (const float x : {-2.6f, 2.6f}) {
            engine::Instantiate(engine::Resources::Load<engine::Template>("Fixtures/PlayerSkater"),
                                {x, 0.0f, 7.0f}, engine::Quaternion::Identity());
        }
        for (int i = 0; i < kParticleSystems; ++i) {
            engine::GameObject* effect = engine::GameObject::Create("Effect");
            effect->GetTransform()->SetPosition(
                {static_cast<float>(i % 3) - 1.0f, 0.5f, 6.0f + 2.5f * static_cast<float>(i)});
            effect->AddComponent<engine::ParticleSystem>()->SetDuration(1.0f);
        }
        for (int frame = 0; frame < 30; ++frame) {
            world->Step(1.0f / 60.0f);
        }
    }
};

bool Ready(const BusyLevel& level, benchmark::State& state) {
    if (!level.window) {
        state.SkipWithError(
            ("no window: " + level.problem + " (run the benchmark through scripts/with-xvfb)")
                .c_str());
        return false;
    }
    return true;
}

// The argument is the quality level: 0 draws without multisampling, 5 (a new world's level)
// with four samples a pixel.
void RenderBusyLevel(benchmark::State& state) {
    BusyLevel level;
    if (!Ready(level, state)) {
        return;
    }
    engine::QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
    // The first frames make the render target and compile the shaders' variants.
    for (int frame = 0; frame < 3; ++frame) {
        level.renderer->Draw(*level.world, kSize, {});
    }
    glFinish();
    int drawCalls = 0;
    for (auto _ : state) {
        drawCalls = level.renderer->Draw(*level.world, kSize, {}).drawCalls;
        glFinish();
    }
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(RenderBusyLevel)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void SimulateBusyLevel(benchmark::State& state) {
    BusyLevel level;
    if (!Ready(level, state)) {
        return;
    }
    for (auto _ : state) {
        level.world->Step(1.0f / 60.0f);
    }
}
BENCHMARK(SimulateBusyLevel)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Baseline: the least a frame of this size costs on this OpenGL, a clear and a wait.
void ClearWindow(benchmark::State& state) {
    BusyLevel level;
    if (!Ready(level, state)) {
        return;
    }
    for (auto _ : state) {
        glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
    }
    GLubyte pixel[4] = {};
    glReadPixels(kSize.x / 2, kSize.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    if (pixel[2] < 60) {
        state.SkipWithError("the clear did not reach the framebuffer");
    }
}
BENCHMARK(ClearWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
