#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture on the interface, by sprite resource name, tinted by its colour. A filled image
// shows FillAmount of itself (the multiplier bar, progress bars).
class Image final : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Type ImageType() const { return type_; }
    void SetImageType(Type type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
