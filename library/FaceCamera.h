#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

namespace VarnLibrary {

// Keeps target turned towards the main camera (a billboard); on its first frame it also takes
// initialRotation as its own rotation.
class FaceCamera : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<FaceCamera>& type);

    engine::Vector3 initialRotation{-28.0f, 141.0f, 0.0f};
    engine::Handle<engine::Transform> target;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Handle<engine::Camera> playerCamera;
};

}  // namespace VarnLibrary
