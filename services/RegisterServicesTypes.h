#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the services' components and the kit enums their fields use, so content can name
// them.
void RegisterServicesTypes(engine::TypeRegistry& registry);
