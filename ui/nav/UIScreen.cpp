/*
 * Sets up a screen and manages the windows opened on it. Awake takes the animator from the
 * screen's own object, and Init shows the screen. CreateWindow adds to the list of windows,
 * DismissWindow takes from it, and Windows() hands it out as plain pointers.
 */
#include "ui/nav/UIScreen.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RectTransform.h"
#include "ui/nav/UIWindow.h"

namespace UINavSystem {

void UIScreen::Describe(engine::TypeDescription<UIScreen>& type) {
    type.Inherit<UIAnimatedElement>().Field("windowHolder", &UIScreen::windowHolder);
}

void UIScreen::Awake() {
    SetAnimator(GetComponent<engine::Animator>());
}

void UIScreen::Init() {
    // Runs the init callbacks first, so they come before the show callbacks that Toggle sets off.
    UIAnimatedElement::Init();
    Toggle(true);
}

UIWindow* UIScreen::CreateWindow(const std::shared_ptr<engine::Template>& windowTemplate) {
    engine::RectTransform* holder = windowHolder.Get();
    engine::GameObject* created =
        engine::Instantiate(windowTemplate, holder ? holder->GetTransform() : nullptr);
    if (!created) {
        return nullptr;
    }
    UIWindow* window = created->GetComponent<UIWindow>();
    if (!window) {
        engine::Log::Error("UIScreen '" + Name() + "': the window template's root '" +
                               created->Name() + "' has no UIWindow; no window is created",
                           Name());
        // Removes the unusable copy at once, so a failed call leaves nothing of it in the scene.
        engine::DestroyImmediate(created);
        return nullptr;
    }
    // Listed before Init, so init callbacks already find the window in Windows() and can dismiss
    // it.
    windows.emplace_back(window);
    window->Init();
    return window;
}

void UIScreen::DismissWindow(UIWindow* window) {
    // Only takes the window off the list and does not destroy it; null or a window not listed
    // changes nothing.
    const auto listed = std::ranges::find(windows, engine::Handle<UIWindow>(window));
    if (window && listed != windows.end()) {
        windows.erase(listed);
    }
}

std::vector<UIWindow*> UIScreen::Windows() const {
    std::vector<UIWindow*> live;
    for (const auto& window : windows) {
        live.push_back(window.Get());
    }
    return live;
}

}  // namespace UINavSystem
