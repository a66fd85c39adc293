#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the UI framework's components to the registry, so content can name them.
void RegisterUITypes(engine::TypeRegistry& registry);
