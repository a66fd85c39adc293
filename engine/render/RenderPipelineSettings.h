#pragma once

namespace engine {

// Settings of the render pipeline asset in use by the current world.
class RenderPipelineSettings {
  public:
    static constexpr float kMinRenderScale = 0.1f;
    static constexpr float kMaxRenderScale = 2.0f;

    // The factor on the screen size at which the 3D scene is rendered (the interface is not
    // scaled); a new world renders at 1.
    static float RenderScale();
    // Clamped to kMinRenderScale..kMaxRenderScale; a value that is not a number is refused.
    static void SetRenderScale(float scale);
};

}  // namespace engine
