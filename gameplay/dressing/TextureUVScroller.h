#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Material;
template <class T>
class TypeDescription;
}  // namespace engine

// Scrolls a texture of its renderer's own material with the game clock (flowing water, a moving
// crowd banner) without touching the material other renderers share.
class TextureUVScroller : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<TextureUVScroller>& type);

  protected:
    void Start() override;
    void Update() override;

  private:
    float xScrollSpeed = 0.0f;
    float yScrollSpeed = 0.0f;
    // The material's texture property that scrolls.
    std::string textureProperty = "_MainTex";
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    std::shared_ptr<engine::Material> mat;
};
