#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A set of named shader properties: colours, floats and textures with their offsets. Renderers
// share materials through shared pointers; copying a material makes an independent instance.
// A property that was never set reads as its default (white main colour, black other colours,
// 0, no texture, zero offset).
class Material {
  public:
    static constexpr std::string_view MainColorProperty = "_Color";
    static constexpr std::string_view MainTextureProperty = "_MainTex";

    explicit Material(std::string name = "Material", std::string shaderName = "Standard");

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    // The main colour (the "_Color" property).
    engine::Color Color() const;
    void SetColor(engine::Color color);

    engine::Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, engine::Color color);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // The texture's resource name; empty for none.
    const std::string& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string textureName);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

    bool HasProperty(std::string_view property) const;

  private:
    struct TextureSlot {
        std::string name;
        Vector2 offset;
        Vector2 scale = Vector2::One();
    };
    template <class T>
    using PropertyMap = std::map<std::string, T, std::less<>>;

    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::string name_;
    std::string shaderName_;
    PropertyMap<engine::Color> colors_;
    PropertyMap<float> floats_;
    PropertyMap<TextureSlot> textures_;
};

}  // namespace engine
