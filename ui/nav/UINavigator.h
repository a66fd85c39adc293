#pragma once

#include <vector>

#include "core/ILifeCycle.h"
#include "core/Singleton.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
template <class T>
class TypeDescription;
}  // namespace engine

namespace UINavSystem {

class UIScreen;

// Owns the stack of screens. Requests only push or pop; every frame the navigator compares the
// top of the stack with the screen it last brought to the front and, when they differ, hides
// that one (exit animation, switched off kExitFrames frames later) and shows the new top
// (switched on, entry animation); a screen shown again before its exit ends stays on. Pushing a
// screen that is already in the stack moves it to the top.
class UINavigator : public Singleton<UINavigator>, public ILifeCycle {
  public:
    static constexpr int kExitFrames = 20;

    static void Describe(engine::TypeDescription<UINavigator>& type);

    // Registers this navigator and starts with an empty stack.
    void Init() override;
    void Discard() override {}

    // Ignores null.
    void Push(UIScreen* screen);
    // On an empty stack there is nothing to pop: logged, nothing changes.
    void Pop();

    // Bottom first; destroyed screens leave the stack.
    const std::vector<engine::Handle<UIScreen>>& ScreenStack() const { return screenStack; }
    // The screen last brought to the front; null when none is shown.
    UIScreen* ScreenTop() const { return screenTop.Get(); }

    // The area the screens are laid out in, for the scene's set-up.
    engine::Handle<engine::RectTransform> screenHolder;

  protected:
    void Update() override;

  private:
    struct PendingHide {
        engine::Handle<UIScreen> screen;
        engine::RoutineHandle routine;
    };

    void DropDestroyedScreens();
    void UpdateVisibility();
    // Moves a screen that is also deeper in the stack to the top, keeping the order of the
    // others; the first duplicate found on the way removes every other duplicate too.
    void ValidateStack();
    void NavProcess(UIScreen* screen, bool state, int frames);
    engine::Routine HideAfterFrames(engine::Handle<UIScreen> screen, int frames);
    void CancelPendingHide(const UIScreen* screen);

    std::vector<engine::Handle<UIScreen>> screenStack;
    engine::Handle<UIScreen> screenTop;
    std::vector<PendingHide> pendingHides;
};

}  // namespace UINavSystem
