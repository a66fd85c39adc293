#pragma once

#include "engine/scene/Transform.h"

namespace VarnLibrary {

// Helpers on transforms.
class TransformExt {
  public:
    TransformExt() = delete;

    // Destroys every child object, last child first, at the end of the frame.
    static void DestroyAllChildren(const engine::Transform* trans);
    // Destroys every child object, last child first, at once.
    static void DestroyImmediateAllChildren(const engine::Transform* trans);
};

}  // namespace VarnLibrary
