#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the utility library's components, structs and enums to the registry, so content
// can place and configure them.
void RegisterLibraryTypes(engine::TypeRegistry& registry);
