#pragma once

namespace engine {

// The kinds of value an authored field can hold.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vector2,
    Vector3,
    Quaternion,       // authored as Euler degrees [x, y, z]
    Color,            // authored as [r, g, b], [r, g, b, a] or "#RRGGBB"
    List,             // a std::vector of any kind
    Struct,           // a plain struct described field by field
    ObjectReference,  // a Handle to a game object or component in the same template or scene
    AssetReference,   // a std::shared_ptr to an asset (a template too) by resource name
};

}  // namespace engine
