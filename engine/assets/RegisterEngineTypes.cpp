#include "engine/assets/RegisterEngineTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    // Each engine module adds its component descriptions here as it gains authored fields.
    (void)registry;
}

}  // namespace engine
