#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// Intro and outro event lists for a view whose animations the lists start: the intro switches
// the view on first, the outro switches it off disableOutroDelay seconds later.
class ViewTransitionEvents : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<ViewTransitionEvents>& type);

    engine::UIEvent<>& IntroEvents() { return intro; }
    engine::UIEvent<>& OutroEvents() { return outro; }

    void PlayIntro();
    // Raises the outro; a view that is already off, or leaveEnabledAfterOutro, stays as it is.
    void PlayOutro();

    bool leaveEnabledAfterOutro = false;
    float disableOutroDelay = 0.6f;

  private:
    engine::Routine DisableAfterOutro();

    engine::UIEvent<> intro;
    engine::UIEvent<> outro;
};

}  // namespace VarnLibrary
