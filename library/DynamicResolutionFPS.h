#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeDescription;
}

// Holds a frame rate by scaling the resolution the 3D scene renders at: a PID controller, run
// every interationPeriod physics steps, moves the render scale within [minResolutionScale, 1]
// towards the set point. When the integral is pinned at a bound the set point itself moves:
// halved while the device cannot keep up, doubled (up to the refresh rate) with headroom to
// spare. The frame rate is measured on real time, whatever the game clock does. With showStats
// it draws its state as a text overlay.
class DynamicResolutionFPS : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<DynamicResolutionFPS>& type);

    // Forgets the accumulated error (offered to authors as "Clear Integrator").
    void ClearIntegrator() { _oldIntegral = 0.0f; }

    int Fps() const { return _fps; }
    int CurrentSetPoint() const { return setPoint; }
    float Integral() const { return _oldIntegral; }
    float Output() const { return _output; }
    const std::string& StatsText() const { return textUI; }

    // Capped to the refresh rate on the first frame.
    std::int32_t targetFps = 60;
    bool setPlayerTargetFps = false;
    float minResolutionScale = 0.65f;
    std::int32_t interationPeriod = 10;
    bool showStats = false;
    // Overlay font size per dot per inch of the screen.
    float fontSizeScale = 0.25f;
    float kp = 0.1f;
    float ki = 0.0f;
    float kd = 0.0f;
    float bias = 0.0f;
    // x is the lower, y the upper bound of the integral.
    engine::Vector2 integratorBounds;

  protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    void RunController();
    std::string BuildStatsText() const;

    std::int32_t _fps = 0;
    std::int32_t _oldEerror = 0;
    float _oldIntegral = 0.0f;
    float _output = 0.0f;
    std::string textUI;
    std::int32_t count = 0;
    std::int32_t fixedCount = 0;
    std::int32_t setPoint = 0;
    // Real seconds per frame, smoothed; 0 before the first frame.
    float smoothFrameTime = 0.0f;
};
