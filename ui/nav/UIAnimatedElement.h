#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "ui/nav/UIElement.h"

namespace engine {
class Animator;
template <class T>
class TypeDescription;
}  // namespace engine

namespace UINavSystem {

// An element that plays an animator state when the navigator shows it and another when it
// hides it.
class UIAnimatedElement : public UIElement {
  public:
    static void Describe(engine::TypeDescription<UIAnimatedElement>& type);

    // Null when the element has none.
    engine::Animator* Animator() const;

    // Plays navInAnim (shown) or navOutAnim; nothing without an animator or a state name.
    void PlayNavAnimation(bool shown);

    std::string navInAnim;
    std::string navOutAnim;

  protected:
    void SetAnimator(engine::Animator* value);

  private:
    engine::Handle<engine::Animator> animator;
};

}  // namespace UINavSystem
