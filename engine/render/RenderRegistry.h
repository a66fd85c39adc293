#pragma once

#include <vector>

#include "engine/base/OrderedSet.h"

namespace engine {

class Light;
class ParticleSystem;
class Renderer;

// What a frame draws, per world: the renderers, lights and particle systems that are enabled
// on active objects, in the order they were enabled. The window front end reads it each frame
// instead of searching every object for components.
class RenderRegistry {
  public:
    const std::vector<Renderer*>& Renderers() const { return renderers_.Items(); }
    const std::vector<Light*>& Lights() const { return lights_.Items(); }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return particleSystems_.Items(); }

    void Add(Renderer* renderer) { renderers_.Add(renderer); }
    void Remove(Renderer* renderer) { renderers_.Remove(renderer); }
    void Add(Light* light) { lights_.Add(light); }
    void Remove(Light* light) { lights_.Remove(light); }
    void Add(ParticleSystem* system) { particleSystems_.Add(system); }
    void Remove(ParticleSystem* system) { particleSystems_.Remove(system); }

  private:
    OrderedSet<Renderer> renderers_;
    OrderedSet<Light> lights_;
    OrderedSet<ParticleSystem> particleSystems_;
};

}  // namespace engine
