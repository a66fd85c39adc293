#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the UI framework's components (controllers' manager, screen navigation) to the
// registry, so content can place them.
void RegisterUITypes(engine::TypeRegistry& registry);
