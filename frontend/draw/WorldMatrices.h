#pragma once

#include <unordered_map>

#include <glm/mat4x4.hpp>

namespace engine {
class Transform;
}

namespace frontend {

// Translate, rotate, scale: the transform's placement in its parent.
glm::mat4 LocalMatrix(const engine::Transform& transform);

// The local matrices that replace the authored ones for drawing (posed skaters). The game's
// transforms are never written, so a run plays the same with or without a window.
class LocalOverrides {
  public:
    void Set(const engine::Transform* transform, const glm::mat4& local) {
        locals_[transform] = local;
    }
    const glm::mat4* Find(const engine::Transform* transform) const;

  private:
    std::unordered_map<const engine::Transform*, glm::mat4> locals_;
};

// Object-to-world matrices for one frame, composed from the hierarchy with the overrides in
// place and remembered, so siblings share their parents' work.
class WorldMatrices {
  public:
    explicit WorldMatrices(const LocalOverrides& overrides) : overrides_(overrides) {}

    const glm::mat4& Of(const engine::Transform* transform);

  private:
    const LocalOverrides& overrides_;
    std::unordered_map<const engine::Transform*, glm::mat4> worlds_;
};

}  // namespace frontend
