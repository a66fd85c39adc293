#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
template <class T>
class TypeDescription;
}  // namespace engine

namespace VarnLibrary {

// Fits an interface rectangle to the part of the screen that notches and rounded corners leave
// free, on its first frame and whenever ApplySafeArea is called (after the screen changes).
class SafeArea : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<SafeArea>& type);

    // Anchors rect to the screen's safe area, as fractions of the screen.
    void ApplySafeArea();

    engine::Handle<engine::RectTransform> rect;

  protected:
    void Start() override { ApplySafeArea(); }
};

}  // namespace VarnLibrary
