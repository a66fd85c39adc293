#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/nav/UIAnimatedElement.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

namespace UINavSystem {

class UIWindow;

// A full screen of the navigation stack. It creates windows inside itself from templates and
// keeps the list of those it created.
class UIScreen : public UIAnimatedElement {
  public:
    static void Describe(engine::TypeDescription<UIScreen>& type);

    // Initialises like any element, then shows the screen.
    void Init() override;

    // Builds the window template under windowHolder, lists the new window and initialises it.
    // A template whose root has no UIWindow is an error: logged, nothing is kept, null.
    UIWindow* CreateWindow(const std::shared_ptr<engine::Template>& windowTemplate);
    // Forgets the window if this screen lists it; the window itself is left as it is.
    void DismissWindow(UIWindow* window);
    // The windows created here and not dismissed; destroyed ones read null.
    std::vector<UIWindow*> Windows() const;

    engine::Handle<engine::RectTransform> windowHolder;

  protected:
    void Awake() override;

  private:
    std::vector<engine::Handle<UIWindow>> windows;
};

}  // namespace UINavSystem
