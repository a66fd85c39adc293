#pragma once

#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;
struct ObjectTree;

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Builds live objects from an object tree. Every object, component and field (references
// included) is in place before the roots are activated, so Awake and OnEnable see configured
// fields; references point into the new objects.
class ObjectTreeBuilder {
  public:
    // The new roots, parented to parent and, with a pose, placed at it in world space.
    static std::vector<GameObject*> Build(const ObjectTree& tree, Transform* parent,
                                          const std::optional<Pose>& pose);
};

}  // namespace engine
