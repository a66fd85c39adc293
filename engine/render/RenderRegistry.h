#pragma once

#include <vector>

namespace engine {

class Light;
class ParticleSystem;
class Renderer;

// What a frame draws, per world: the renderers, lights and particle systems that are enabled
// on active objects, in the order they were enabled. The window front end reads it each frame
// instead of searching every object for components.
class RenderRegistry {
  public:
    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    const std::vector<Light*>& Lights() const { return lights_; }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return particleSystems_; }

    void Add(Renderer* renderer) { renderers_.push_back(renderer); }
    void Remove(Renderer* renderer);
    void Add(Light* light) { lights_.push_back(light); }
    void Remove(Light* light);
    void Add(ParticleSystem* system) { particleSystems_.push_back(system); }
    void Remove(ParticleSystem* system);

  private:
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particleSystems_;
};

}  // namespace engine
