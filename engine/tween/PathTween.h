#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// The handle of a path tween, which can also orient its object along the path. Call SetLookAt
// first in a chain: the other setters return the plain Tween.
class PathTween : public Tween {
  public:
    PathTween() = default;

    // Faces the object a fraction lookAhead of the path ahead. forward is the object's own axis
    // that points along the path; up is the world up that sets its roll.
    PathTween& SetLookAt(float lookAhead, Vector3 forward = Vector3::Forward(),
                         Vector3 up = Vector3::Up());

  private:
    friend class Tweens;
    explicit PathTween(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace engine
