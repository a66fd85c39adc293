/*
 * Measures the frame rate and steers the render scale by it. Update turns smoothed frame times
 * into _fps, and FixedUpdate counts physics steps and hands over to RunController, which compares
 * _fps with the set point that Start prepared. The controller's correction is added to the current
 * render scale, so the scale itself carries over from run to run. The overlay text is rebuilt in
 * Update and drawn in LateUpdate.
 */
#include "library/DynamicResolutionFPS.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Gui.h"
#include "library/MathExt.h"

namespace {

constexpr int kStatsEveryFrames = 5;
// How close the integral must come to a bound to count as pinned there.
constexpr float kPinnedTolerance = 0.0001f;
// Keeps the measured rate inside an int when a frame takes almost no time.
constexpr float kMaxMeasuredFps = 100000.0f;
constexpr engine::Rect kStatsArea{10.0f, 50.0f, 400.0f, 300.0f};

}  // namespace

void DynamicResolutionFPS::Describe(engine::TypeDescription<DynamicResolutionFPS>& type) {
    type.Field("targetFps", &DynamicResolutionFPS::targetFps)
        .Field("setPlayerTargetFps", &DynamicResolutionFPS::setPlayerTargetFps)
        .Field("minResolutionScale", &DynamicResolutionFPS::minResolutionScale)
        .Field("interationPeriod", &DynamicResolutionFPS::interationPeriod)
        .Field("showStats", &DynamicResolutionFPS::showStats)
        .Field("fontSizeScale", &DynamicResolutionFPS::fontSizeScale)
        .Field("kp", &DynamicResolutionFPS::kp)
        .Field("ki", &DynamicResolutionFPS::ki)
        .Field("kd", &DynamicResolutionFPS::kd)
        .Field("bias", &DynamicResolutionFPS::bias)
        .Field("integratorBounds", &DynamicResolutionFPS::integratorBounds);
}

void DynamicResolutionFPS::Start() {
    engine::RenderPipelineSettings::SetRenderScale(1.0f);
    const int refreshRate = engine::Screen::CurrentResolution().refreshRate;
    if (refreshRate < targetFps) {
        targetFps = refreshRate;
    }
    setPoint = targetFps;
    // With vertical sync a frame that misses a blank waits for the next one, so the set point
    // sits between the target and half the refresh rate.
    if (engine::QualitySettings::VSyncCount() != 0) {
        // With a target of 60 at 60 Hz this gives 60 - 15 = 45; a target of 30 at 60 Hz stays 30.
        setPoint = targetFps - engine::Mathf::RoundToInt(
                                   (static_cast<float>(targetFps) - refreshRate * 0.5f) * 0.5f);
    }
    if (setPlayerTargetFps) {
        engine::Application::SetTargetFrameRate(targetFps);
    }
}

void DynamicResolutionFPS::Update() {
    // The rate is measured on real time: slow motion and a stopped game clock (an advert
    // showing) change nothing about how hard rendering is. Smoothed like the engine's frame time.
    const float frameTime = engine::Time::UnscaledDeltaTime();
    // The first frame is taken whole, since there is no average yet. After that, an average of
    // 0.020 and a new frame of 0.030 give 0.022, about 45 frames per second.
    smoothFrameTime =
        smoothFrameTime > 0.0f ? smoothFrameTime * 0.8f + frameTime * 0.2f : frameTime;
    if (smoothFrameTime > 0.0f) {
        _fps =
            engine::Mathf::RoundToInt(engine::Mathf::Min(1.0f / smoothFrameTime, kMaxMeasuredFps));
    }
    // The counter advances only while stats are shown, and the label repeats the last text between
    // rebuilds.
    if (showStats && ++count >= kStatsEveryFrames) {
        count = 0;
        textUI = BuildStatsText();
    }
}

void DynamicResolutionFPS::LateUpdate() {
    if (!showStats) {
        return;
    }
    engine::GUIStyle style;
    style.fontSize = engine::Mathf::RoundToInt(engine::Screen::Dpi() * fontSizeScale);
    style.textColor = engine::Color::Black();
    engine::GUI::Label(kStatsArea, textUI, style);
}

void DynamicResolutionFPS::FixedUpdate() {
    // A period of 10 runs the controller on every tenth step; 1 or less runs it on every step.
    if (++fixedCount < interationPeriod) {
        return;
    }
    fixedCount = 0;
    RunController();
}

void DynamicResolutionFPS::RunController() {
    const float dt = engine::Time::FixedDeltaTime();
    // Negative when rendering is too slow, which lowers the scale for positive gains.
    const int error = _fps - setPoint;
    const float integral = _oldIntegral + dt * static_cast<float>(error);
    const float derivative = static_cast<float>(error - _oldEerror) / dt;
    // Must follow the derivative, which needs the previous run's error.
    _oldEerror = error;
    // With kp 0.1 and the other terms 0, 58 against a set point of 60 gives -0.2, taking the scale
    // from 1.0 to 0.8.
    _output = bias + (kp * static_cast<float>(error) + ki * integral + kd * derivative);
    // The output above used the unclamped sum; the bounds limit what is carried into the next run.
    _oldIntegral = engine::Mathf::Clamp(integral, integratorBounds.x, integratorBounds.y);
    engine::RenderPipelineSettings::SetRenderScale(engine::Mathf::Clamp(
        engine::RenderPipelineSettings::RenderScale() + _output, minResolutionScale, 1.0f));

    // A set point of 60 becomes 30, and the cleared integral has to build up again before another
    // move. A rate of 40 is now above the set point, so with an upper bound away from 0 the
    // clearing also keeps the next test from doubling it straight back.
    if (_fps < setPoint &&
        VarnLibrary::MathExt::IsAboutEqualTo(_oldIntegral, integratorBounds.x, kPinnedTolerance)) {
        setPoint = engine::Mathf::RoundToInt(static_cast<float>(setPoint) * 0.5f);
        _oldIntegral = 0.0f;
    }
    if (_fps > setPoint &&
        VarnLibrary::MathExt::IsAboutEqualTo(_oldIntegral, integratorBounds.y, kPinnedTolerance)) {
        // The cap is the refresh rate, not targetFps: at 60 Hz, 45 becomes 60 rather than 90.
        setPoint =
            engine::Mathf::Clamp(setPoint * 2, 0, engine::Screen::CurrentResolution().refreshRate);
        _oldIntegral = 0.0f;
    }
}

std::string DynamicResolutionFPS::BuildStatsText() const {
    // Frame Time is the latest frame unsmoothed, so it need not match the smoothed FPS.
    return fmt::format("FPS: {0}\n", _fps) + fmt::format("Target FPS: {0}\n", targetFps) +
           fmt::format("Set Point: {0}\n", setPoint) +
           fmt::format("Refresh Rate: {0}\n", engine::Screen::CurrentResolution().refreshRate) +
           fmt::format("Frame Time: {0}\n", engine::Time::UnscaledDeltaTime()) +
           fmt::format("Render Scale: {0}\n", engine::RenderPipelineSettings::RenderScale()) +
           fmt::format("Error: {0}\n", _oldEerror) + fmt::format("Integral: {0}\n", _oldIntegral) +
           fmt::format("Output: {0}", _output);
}
