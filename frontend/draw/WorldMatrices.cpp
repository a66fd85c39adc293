/*
 * Turns a transform's position, rotation and scale into an object-to-world matrix by climbing to
 * the root, keeping the result for each transform met on the way.
 */
#include "frontend/draw/WorldMatrices.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/GlmConversions.h"
#include "engine/scene/Transform.h"

namespace frontend {

glm::mat4 LocalMatrix(const engine::Transform& transform) {
    const glm::mat4 translate =
        glm::translate(glm::mat4(1.0f), engine::ToGlm(transform.LocalPosition()));
    const glm::mat4 rotate = glm::mat4_cast(engine::ToGlm(transform.LocalRotation()));
    return glm::scale(translate * rotate, engine::ToGlm(transform.LocalScale()));
}

const glm::mat4* LocalOverrides::Find(const engine::Transform* transform) const {
    const auto found = locals_.find(transform);
    return found != locals_.end() ? &found->second : nullptr;
}

// An override replaces only the local matrix, so the parents still apply: a local offset of (1, 0,
// 0) under a parent at (0, 2, 0) lands at (1, 2, 0). Overrides must be set before the first call
// that needs them, since a remembered matrix is not computed again.
const glm::mat4& WorldMatrices::Of(const engine::Transform* transform) {
    if (const auto found = worlds_.find(transform); found != worlds_.end()) {
        return found->second;
    }
    const glm::mat4* override = overrides_.Find(transform);
    glm::mat4 world = override ? *override : LocalMatrix(*transform);
    if (const engine::Transform* parent = transform->Parent()) {
        world = Of(parent) * world;
    }
    return worlds_.emplace(transform, world).first->second;
}

}  // namespace frontend
