#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the game screens' views and controllers to the registry, so the Game scene and the
// screen templates can author them.
void RegisterScreensTypes(engine::TypeRegistry& registry);
