#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// Gives an interface element the look of its animator's current state, since states carry a
// procedural motion rather than clips: "pop" grows the element in with a little overshoot,
// "fade_in" and "fade_out" fade its canvas group, "flash" fades it from full to nothing,
// "hidden" keeps it transparent, and any other motion shows it as authored. Needs an Animator
// and a CanvasGroup on the same object; applied after the animators have advanced.
class UIMotion : public engine::Component {
  public:
    struct Look {
        float alpha = 1.0f;
        float scale = 1.0f;
    };

    // The look of a motion at this fraction of its state (0 to 1).
    static Look LookOf(std::string_view motion, float progress);

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Vector3 authoredScale = engine::Vector3::One();
};
