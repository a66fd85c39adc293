#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Bridges to GLM for implementation files that compute with it.
namespace engine {

inline glm::vec2 ToGlm(Vector2 v) {
    return {v.x, v.y};
}
inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
// glm::quat takes its arguments as (w, x, y, z).
inline glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}
inline Vector2 FromGlm(glm::vec2 v) {
    return {v.x, v.y};
}
inline Vector3 FromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace engine
