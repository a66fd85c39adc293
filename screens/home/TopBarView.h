#pragma once

#include "engine/scene/Handle.h"
#include "ui/View.h"

namespace engine {
class Text;
template <class T>
class TypeDescription;
}  // namespace engine

// The bar above every screen with the coin balance.
class TopBarView : public View {
  public:
    static void Describe(engine::TypeDescription<TopBarView>& type);

    engine::Text* GemText() const { return gemText.Get(); }

  private:
    engine::Handle<engine::Text> gemText;
};
