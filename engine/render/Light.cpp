/*
 * Adds a light to its world's RenderRegistry on enable and removes the same pointer on disable.
 */
#include "engine/render/Light.h"

#include "engine/loop/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void Light::OnEnable() {
    GetGameObject()->GetWorld().Service<RenderRegistry>().Add(this);
}

void Light::OnDisable() {
    GetGameObject()->GetWorld().Service<RenderRegistry>().Remove(this);
}

}  // namespace engine
