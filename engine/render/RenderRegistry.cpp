/*
 * Takes a renderer, light or particle system out of its own list, the overload chosen by the
 * pointer's type.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

namespace engine {

void RenderRegistry::Remove(Renderer* renderer) {
    std::erase(renderers_, renderer);
}

void RenderRegistry::Remove(Light* light) {
    std::erase(lights_, light);
}

void RenderRegistry::Remove(ParticleSystem* system) {
    std::erase(particleSystems_, system);
}

}  // namespace engine
