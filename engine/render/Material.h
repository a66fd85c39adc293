#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/MaterialPropertyType.h"

namespace engine {

// A set of named shader properties: colours, floats and textures with their offsets. Renderers
// share materials through shared pointers; copying a material makes an independent instance.
// A property that was never set reads as its default (white main colour, black other colours,
// 0, no texture, zero offset). Materials are also config assets, shared by resource name.
class Material : public Asset {
  public:
    static constexpr std::string_view kMainColorProperty = "_Color";
    static constexpr std::string_view kMainTextureProperty = "_MainTex";

    explicit Material(std::string name = "Material", std::string shaderName = "Standard");
    // A new material (a new object, not the loaded asset) with the same name and properties.
    Material(const Material& other);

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
    // The properties of that kind that have been set, in name order.
    std::vector<std::string> GetPropertyNames(MaterialPropertyType type) const;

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

    std::string shaderName_;
    PropertyMap<engine::Color> colors_;
    PropertyMap<float> floats_;
    PropertyMap<TextureSlot> textures_;
};

}  // namespace engine
