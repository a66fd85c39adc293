#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class TypeDescription;
}  // namespace engine

// One entry of a menu's catalogue list: a button showing the item's name and picture. The
// menus reuse their entries from one filling of the list to the next.
class CatalogueElement : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<CatalogueElement>& type);

    engine::Button* Btn() const { return btn.Get(); }
    engine::Text* NameLabel() const { return name.Get(); }
    engine::Image* Icon() const { return icon.Get(); }

    // Runs onClick at every press of the entry's button.
    void Init(std::function<void()> onClick);
    void UpdateData(const std::string& text, const std::string& picture);

  private:
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Image> icon;
};
