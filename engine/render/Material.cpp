/*
 * Keeps a material's properties in three maps by kind, so one name can hold a colour, a float and
 * a texture independently. Setters create an entry on first use and overwrite it afterwards;
 * getters never insert, so reading a default doesn't make the property count as set. Texture name,
 * offset and scale share one slot, reached through Slot for writing and FindSlot for reading.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

template <class Map>
std::vector<std::string> NamesOf(const Map& map) {
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const auto& entry : map) {
        names.push_back(entry.first);
    }
    return names;
}

// Looks up by string_view, which the maps' std::less<> allows, so a key string is built only the
// first time a property is set.
template <class Map, class T>
void Store(Map& map, std::string_view property, T value) {
    if (auto found = map.find(property); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(std::string(property), std::move(value));
    }
}

}  // namespace

Material::Material(std::string name, std::string shaderName) : shaderName_(std::move(shaderName)) {
    SetName(std::move(name));
}

// Asset() is named so that the base starts fresh instead of being copied; only the name is carried
// over. The maps are copied by value, so later changes to either material don't reach the other.
Material::Material(const Material& other)
    : Asset(),
      shaderName_(other.shaderName_),
      colors_(other.colors_),
      floats_(other.floats_),
      textures_(other.textures_) {
    SetName(other.Name());
}

engine::Color Material::Color() const {
    return GetColor(kMainColorProperty);
}
void Material::SetColor(engine::Color color) {
    SetColor(kMainColorProperty, color);
}

engine::Color Material::GetColor(std::string_view property) const {
    if (auto found = colors_.find(property); found != colors_.end()) {
        return found->second;
    }
    return property == kMainColorProperty ? engine::Color::White() : engine::Color::Black();
}

void Material::SetColor(std::string_view property, engine::Color color) {
    Store(colors_, property, color);
}

float Material::GetFloat(std::string_view property) const {
    auto found = floats_.find(property);
    return found != floats_.end() ? found->second : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    Store(floats_, property, value);
}

const std::string& Material::GetTexture(std::string_view property) const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // slot.
    static const std::string none;
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->name : none;
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    Slot(property).name = std::move(textureName);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : Vector2::Zero();
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    Slot(property).offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->scale : Vector2::One();
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    Slot(property).scale = scale;
}

// Setting only an offset or scale also creates a texture slot, so this can be true while
// GetTexture is still empty. An unset main colour gives false although it reads as white.
bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

std::vector<std::string> Material::GetPropertyNames(MaterialPropertyType type) const {
    switch (type) {
        case MaterialPropertyType::Color:
            return NamesOf(colors_);
        case MaterialPropertyType::Float:
            return NamesOf(floats_);
        case MaterialPropertyType::Texture:
            return NamesOf(textures_);
    }
    return {};
}

// Finds or creates the slot. A new one has no texture, zero offset and scale one, so setting one
// part leaves the others at the values the getters return without a slot.
Material::TextureSlot& Material::Slot(std::string_view property) {
    if (auto found = textures_.find(property); found != textures_.end()) {
        return found->second;
    }
    return textures_.emplace(std::string(property), TextureSlot{}).first->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    auto found = textures_.find(property);
    return found != textures_.end() ? &found->second : nullptr;
}

}  // namespace engine
