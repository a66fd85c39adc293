#include "ui/RegisterUITypes.h"

#include "engine/assets/TypeRegistry.h"
#include "ui/UIControllerManager.h"

void RegisterUITypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<UIControllerManager>("UIControllerManager");
}
