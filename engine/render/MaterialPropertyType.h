#pragma once

namespace engine {

// The kinds of property a material holds.
enum class MaterialPropertyType { Color, Float, Texture };

}  // namespace engine
