/*
 * Drives DynamicResolutionFPS with frames of chosen lengths and checks how it steers the render
 * scale towards a frame rate set point. The controller measures the frame rate, and on every tenth
 * physics step it turns the gap to the set point into an integral and an output, from which the
 * render scale follows. An integral at its bounds moves the set point itself. Because it runs on
 * physics steps, the tests count simulated time as well as frames.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/render/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Gui.h"
#include "library/DynamicResolutionFPS.h"
#include "tests/library/Configured.h"

namespace {

using engine::RenderPipelineSettings;
using VarnLibrary::test::AddConfigured;

class DynamicResolution : public ::testing::Test {
  protected:
    // Wide bounds such as -100 and 100 keep the integral from moving the set point, while (0, 0)
    // makes it do so on the first run.
    DynamicResolutionFPS* CreateController(int targetFps, engine::Vector2 integratorBounds) {
        return AddConfigured<DynamicResolutionFPS>("Resolution", [&](DynamicResolutionFPS& c) {
            c.targetFps = targetFps;
            c.integratorBounds = integratorBounds;
        });
    }
    // Frames that each take one physics step, so the controller runs every tenth frame.
    void RunAt(int fps, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // At 50 fps a frame lasts 0.02 s, so ten frames cover the 0.2 s of physics time
            // between two runs.
            world.Step(1.0f / static_cast<float>(fps));
        }
    }

    engine::World world;
};

TEST_F(DynamicResolution, TheSetPointSitsBelowTheTargetUnderVerticalSync) {
    struct Case {
        int refreshRate, vSyncCount, targetFps;
        int expectedTarget, expectedSetPoint;
    };
    // With vertical sync the set point lies halfway between the target and half the refresh rate,
    // with the subtracted part rounded to the nearest whole number and ties going to the even one.
    // For 30 Hz that is 30 - (30 - 15) / 2 = 30 - 7.5, and 7.5 rounds to 8, giving 22. With a sync
    // count of 0 the set point is the target.
    const Case cases[] = {
        {60, 1, 60, 60, 45},                       // 60 - (60 - 30) / 2
        {60, 1, 30, 30, 30}, {60, 1, 45, 45, 37},  // 7.5 rounds to 8
        {60, 1, 43, 43, 37},                       // 6.5 rounds to 6
        {60, 1, 90, 60, 45},                       // capped to the refresh rate
        {30, 2, 60, 30, 22}, {60, 0, 60, 60, 60},
    };
    for (const Case& c : cases) {
        engine::World game;
        engine::Screen::SetRefreshRate(c.refreshRate);
        engine::QualitySettings::SetVSyncCount(c.vSyncCount);
        // Starting at half scale shows that the controller resets it to 1. One frame is too short
        // for a regular run, so the reset belongs to its start.
        RenderPipelineSettings::SetRenderScale(0.5f);
        DynamicResolutionFPS* controller =
            AddConfigured<DynamicResolutionFPS>("Resolution", [&](DynamicResolutionFPS& fps) {
                fps.targetFps = c.targetFps;
                fps.setPlayerTargetFps = true;
            });
        game.Step(1.0f / 60.0f);
        const std::string label =
            std::to_string(c.targetFps) + " fps at " + std::to_string(c.refreshRate) + " Hz";
        EXPECT_EQ(controller->targetFps, c.expectedTarget) << label;
        EXPECT_EQ(controller->CurrentSetPoint(), c.expectedSetPoint) << label;
        EXPECT_EQ(engine::Application::TargetFrameRate(), c.expectedTarget) << label;
        EXPECT_FLOAT_EQ(RenderPipelineSettings::RenderScale(), 1.0f) << label;
    }
}

TEST_F(DynamicResolution, TenFramesPerSecondShortOfTheSetPointDropToTheMinimumAtOnce) {
    DynamicResolutionFPS* controller = CreateController(60, {-100.0f, 100.0f});
    RunAt(50, 9);
    EXPECT_EQ(controller->Fps(), 50);
    EXPECT_FLOAT_EQ(RenderPipelineSettings::RenderScale(), 1.0f) << "no run before the tenth step";

    RunAt(50, 1);
    EXPECT_FLOAT_EQ(controller->Output(), -1.0f);
    EXPECT_FLOAT_EQ(RenderPipelineSettings::RenderScale(), 0.65f);
    // The error is 50 - 60 = -10, and a single run adds it times 0.02, giving -0.2, far inside the
    // bounds of 100.
    EXPECT_FLOAT_EQ(controller->Integral(), 0.02f * -10.0f);
    EXPECT_EQ(controller->CurrentSetPoint(), 60) << "the integral is far from its bounds";

    // Twenty frames at 70 fps last about 0.29 s, enough to reach the next run at 0.4 s of physics
    // time.
    RunAt(70, 20);
    EXPECT_FLOAT_EQ(RenderPipelineSettings::RenderScale(), 1.0f) << "headroom raises it again";
}

TEST_F(DynamicResolution, APinnedIntegralHalvesOrDoublesTheSetPoint) {
    struct Case {
        int refreshRate, fps;
        int expectedSetPoint;
    };
    // Bounds (0, 0) pin the integral at both bounds: below the set point it halves, and a rate
    // above the halved value doubles it back in the same run.
    const Case cases[] = {
        {60, 50, 60},    // 30, then 60 again
        {60, 25, 30},    // 30, and 25 is not above it
        {120, 70, 120},  // doubled
        {60, 70, 60},    // doubled, capped at the refresh rate
    };
    for (const Case& c : cases) {
        // A new world per row starts FixedTime from zero again, which the loop below relies on.
        engine::World game;
        engine::Screen::SetRefreshRate(c.refreshRate);
        DynamicResolutionFPS* controller = CreateController(60, {0.0f, 0.0f});
        // Ten physics steps at any frame rate.
        engine::World::Current().Step(1.0f / static_cast<float>(c.fps));
        // The small margin keeps rounding in the summed steps from causing an extra frame. At 25
        // fps a frame holds two physics steps, so about five frames are enough where 50 fps needs
        // ten.
        while (engine::Time::FixedTime() < 0.2f - 1e-4f) {
            engine::World::Current().Step(1.0f / static_cast<float>(c.fps));
        }
        EXPECT_EQ(controller->CurrentSetPoint(), c.expectedSetPoint)
            << c.fps << " fps at " << c.refreshRate << " Hz";
        // The bounds (0, 0) clamp the integral to zero even though the error is not zero.
        EXPECT_FLOAT_EQ(controller->Integral(), 0.0f);
    }
}

TEST_F(DynamicResolution, RealFrameTimeIsMeasuredWhateverTheGameClockDoes) {
    DynamicResolutionFPS* controller = CreateController(60, {-100.0f, 100.0f});
    RunAt(50, 3);
    engine::Time::SetTimeScale(0.5f);
    RunAt(50, 30);
    EXPECT_EQ(controller->Fps(), 50) << "slow motion does not make rendering cheaper";
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at zero a rate taken from game time would break down, so a steady 50
    // shows that real frame time is used.
    RunAt(50, 600);
    EXPECT_EQ(controller->Fps(), 50) << "nor does a paused game";
}

TEST_F(DynamicResolution, StatsAreRebuiltEveryFifthFrameAndDrawnAsAnOverlay) {
    engine::Screen::SetDpi(400.0f);
    DynamicResolutionFPS* controller =
        AddConfigured<DynamicResolutionFPS>("Resolution", [](DynamicResolutionFPS& fps) {
            fps.targetFps = 60;
            fps.showStats = true;
        });
    RunAt(50, 4);
    EXPECT_EQ(controller->StatsText(), "");
    RunAt(50, 1);
    // The error, integral and output are still 0 although 50 fps is below the set point: the text
    // is built on the fifth frame, before the first run on the tenth step.
    EXPECT_EQ(controller->StatsText(),
              "FPS: 50\nTarget FPS: 60\nSet Point: 60\nRefresh Rate: 60\nFrame Time: 0.02\n"
              "Render Scale: 1\nError: 0\nIntegral: 0\nOutput: 0");
    ASSERT_EQ(engine::GUI::Labels().size(), 1u);
    const engine::GuiLabel& label = engine::GUI::Labels().front();
    EXPECT_EQ(label.text, controller->StatsText());
    EXPECT_EQ(label.area, engine::Rect(10.0f, 50.0f, 400.0f, 300.0f));
    EXPECT_EQ(label.style.fontSize, 100);
    EXPECT_EQ(label.style.textColor, engine::Color::Black());

    controller->showStats = false;
    // A single frame without stats is enough to remove the label, so it has to be drawn anew each
    // frame.
    RunAt(50, 1);
    EXPECT_TRUE(engine::GUI::Labels().empty());
}

}  // namespace
