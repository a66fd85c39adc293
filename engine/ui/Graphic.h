#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// Base of the visible interface elements. A graphic that is a raycast target catches the
// pointer inside its rectangle; one that is not lets presses through to what lies beneath.
// Graphics add a RectTransform to their object when it has none.
class Graphic : public Component {
  public:
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* GetRectTransform() const;

  protected:
    explicit Graphic(engine::Color color = engine::Color::White()) : color_(color) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Color color_;
    bool raycastTarget_ = true;
};

}  // namespace engine
