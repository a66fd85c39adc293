#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "library/AspectRatio.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// The scale an interface element takes on screens of one shape class.
struct ScaleByAspectRatio {
    AspectRatio ratio = AspectRatio::_16x9;
    engine::Vector3 scale = engine::Vector3::One();
    engine::Vector3 portraitScale = engine::Vector3::One();

    static void Describe(engine::TypeDescription<ScaleByAspectRatio>& type);
};

// Scales its interface element for the screen's shape, on its first frame, from a table with
// one entry per shape class.
class ResolutionScaler : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<ResolutionScaler>& type);

    // Takes the first entry for the screen's class (or forcedRatio) and sets the element's
    // local scale to its portraitScale or scale. Without an entry for the class, or on an object
    // without a RectTransform, it logs a warning and leaves the scale alone.
    void Scale();

    std::vector<ScaleByAspectRatio> scalesByRatio;
    bool forceRatio = false;
    AspectRatio forcedRatio = AspectRatio::_16x9;
    bool isPortrait = false;

  protected:
    void Start() override { Scale(); }
};

}  // namespace VarnLibrary
