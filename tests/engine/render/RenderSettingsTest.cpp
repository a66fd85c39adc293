/*
 * Tests the global-looking settings for rendering, quality, the render pipeline and the
 * application. They are set and read through static calls, yet each test opens a World first,
 * because the values belong to a world and start from defaults in a new one. Values out of range
 * are clamped or refused, and captured log messages show which of these cases are reported.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SystemInfo.h"

namespace engine {
namespace {

TEST(RenderSettings, FogAndAmbientValuesReadBackPerWorld) {
    World world;
    EXPECT_FALSE(RenderSettings::Fog());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor({0.8f, 0.9f, 1.0f});
    RenderSettings::SetFogStartDistance(20.0f);
    RenderSettings::SetFogEndDistance(120.0f);
    RenderSettings::SetFogDensity(0.05f);
    RenderSettings::SetAmbientMode(AmbientMode::Trilight);
    RenderSettings::SetAmbientSkyColor(Color::Blue());
    RenderSettings::SetAmbientEquatorColor(Color::Gray());
    RenderSettings::SetAmbientGroundColor(Color::Black());
    auto sky = std::make_shared<Material>("Sky/Dusk", "Skybox/Procedural");
    RenderSettings::SetSkybox(sky);

    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::FogMode(), FogMode::Linear);
    EXPECT_EQ(RenderSettings::FogColor(), Color(0.8f, 0.9f, 1.0f));
    EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 20.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 120.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.05f);
    EXPECT_EQ(RenderSettings::AmbientMode(), AmbientMode::Trilight);
    // The flat ambient light was never set by itself; it reads back the sky colour given above.
    EXPECT_EQ(RenderSettings::AmbientLight(), Color::Blue()) << "flat colour is the sky colour";
    EXPECT_EQ(RenderSettings::AmbientEquatorColor(), Color::Gray());
    EXPECT_EQ(RenderSettings::Skybox(), sky);

    // The first world is still alive with fog on, yet a new world on another thread sees the
    // defaults. This shows that the settings are not shared by the whole process.
    std::thread other([] {
        World fresh;
        EXPECT_FALSE(RenderSettings::Fog());
        EXPECT_EQ(RenderSettings::FogMode(), FogMode::ExponentialSquared);
        EXPECT_EQ(RenderSettings::Skybox(), nullptr);
    });
    // Joining here makes the other thread finish its checks before the first world is destroyed.
    other.join();
}

TEST(QualitySettings, LevelsClampWithAWarning) {
    World world;
    ScopedLogCapture log;
    EXPECT_EQ(QualitySettings::Names().size(), 6u);
    QualitySettings::SetQualityLevel(2);
    EXPECT_EQ(QualitySettings::QualityLevel(), 2);
    EXPECT_TRUE(log.Messages().empty());

    // Six names make 0..5 the valid levels, so 9 becomes 5 and is reported, while level 2 above
    // logged nothing.
    QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(QualitySettings::QualityLevel(), 5);
    EXPECT_TRUE(log.Contains("Quality level 9 is outside 0..5; using 5"));

    // A shorter list also pulls the current level into range: level 5 no longer exists with two
    // names and becomes 1.
    QualitySettings::SetNames({"Low", "High"});
    EXPECT_EQ(QualitySettings::QualityLevel(), 1);
    QualitySettings::SetNames({});
    EXPECT_EQ(QualitySettings::Names().size(), 2u) << "an empty list is refused";
}

TEST(RenderPipelineSettings, RenderScaleIsClamped) {
    World world;
    ScopedLogCapture log;
    // Each pair holds the value asked for and the value kept. The limits are 0.1 and 2.0, and the
    // order matters because the last pair leaves the scale at 2.0 for the check below the loop.
    const std::pair<float, float> cases[] = {
        {1.0f, 1.0f}, {0.65f, 0.65f}, {0.0f, 0.1f}, {-3.0f, 0.1f}, {2.5f, 2.0f}};
    for (const auto& [asked, kept] : cases) {
        RenderPipelineSettings::SetRenderScale(asked);
        EXPECT_FLOAT_EQ(RenderPipelineSettings::RenderScale(), kept) << asked;
    }
    // NaN compares false with both limits, so it can't be clamped like the others; the previous
    // scale of 2.0 stays.
    RenderPipelineSettings::SetRenderScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(RenderPipelineSettings::RenderScale(), 2.0f);
    // One entry for the whole test means that the three clamped values were not each reported.
    EXPECT_EQ(log.Capture().Entries().size(), 1u);
}

TEST(Application, PlatformDecidesWhatCountsAsMobile) {
    World world;
    const std::pair<RuntimePlatform, bool> cases[] = {{RuntimePlatform::Android, true},
                                                      {RuntimePlatform::IPhonePlayer, true},
                                                      {RuntimePlatform::WindowsEditor, false},
                                                      {RuntimePlatform::LinuxPlayer, false}};
    // The default has to be read before the loop, which overwrites the platform.
    EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
    for (const auto& [platform, mobile] : cases) {
        Application::SetPlatform(platform);
        EXPECT_EQ(Application::IsMobilePlatform(), mobile) << static_cast<int>(platform);
    }
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    SystemInfo::SetSystemMemorySize(2000);
    EXPECT_EQ(SystemInfo::SystemMemorySize(), 2000);
}

}  // namespace
}  // namespace engine
