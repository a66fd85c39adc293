#pragma once

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Template;
class Transform;

// Builds a fresh object tree from a template and returns its root. All objects, components and
// fields are set, and the template's internal references point at the new objects, before any
// Awake or OnEnable runs. The root keeps the template's local pose under parent (or the scene
// root). A null template logs an error and returns null.
GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr);
// As above, with the root placed at a world position and rotation.
GameObject* Instantiate(const std::shared_ptr<Template>& original, Vector3 position,
                        Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
