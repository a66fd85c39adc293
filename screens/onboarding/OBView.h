#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/View.h"

namespace engine {
class GameObject;
template <class T>
class TypeDescription;
}  // namespace engine

// The onboarding overlay over the HUD: one pointing hand per move button.
class OBView : public View {
  public:
    static void Describe(engine::TypeDescription<OBView>& type);

    // The hand at position i points at the HUD button of move i.
    const std::vector<engine::Handle<engine::GameObject>>& Hands() const { return hands; }

  private:
    std::vector<engine::Handle<engine::GameObject>> hands;
};
