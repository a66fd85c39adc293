#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

// A light source; a directional light shines along its object's forward axis.
class Light final : public Component {
  public:
    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // Reach of point and spot lights.
    float Range() const { return range_; }
    void SetRange(float range) { range_ = range; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    LightType type_ = LightType::Directional;
    engine::Color color_ = engine::Color::White();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
};

}  // namespace engine
