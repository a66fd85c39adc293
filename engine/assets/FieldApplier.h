#pragma once

#include <span>

#include "engine/assets/AuthoredValue.h"

namespace engine {

class GameObject;

// Writes authored field values into an owner (a component, asset or struct, as a pointer to its
// exact described type). Object references pick their target from objects, the instances of the
// tree the values were read with; a target lacking the referenced component is logged and left
// empty.
void ApplyFields(const AuthoredFields& fields, void* owner, std::span<GameObject* const> objects);

}  // namespace engine
