/*
 * Keeps the screen stack and turns changes of its top into transitions. Push and Pop only edit the
 * stack; Update notices the difference and, through UpdateVisibility and NavProcess, sends the old
 * screen out and brings the new one in. HideAfterFrames completes an exit later, and pendingHides
 * lets a returning screen cancel it.
 */
#include "ui/nav/UINavigator.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/nav/UIScreen.h"

namespace UINavSystem {

void UINavigator::Describe(engine::TypeDescription<UINavigator>& type) {
    type.Field("screenHolder", &UINavigator::screenHolder);
}

void UINavigator::Init() {
    InitializeSingleton(this, false);
    screenStack.clear();
}

void UINavigator::Push(UIScreen* screen) {
    if (screen) {
        screenStack.emplace_back(screen);
    }
}

void UINavigator::Pop() {
    // Without this, Pop could use itself up on a destroyed entry and leave the visible screen in
    // place.
    DropDestroyedScreens();
    if (screenStack.empty()) {
        engine::Log::Warning(
            "UINavigator: the screen stack is empty; there is no screen to go "
            "back from",
            Name());
        return;
    }
    screenStack.pop_back();
}

void UINavigator::Update() {
    DropDestroyedScreens();
    // Only the final top of a frame counts: pushing A and then B between two updates shows B, and
    // A is never switched on.
    if (!screenStack.empty() && screenStack.back() != screenTop) {
        UpdateVisibility();
        screenTop = screenStack.back();
    } else if (screenStack.empty() && screenTop) {
        NavProcess(screenTop.Get(), false, kExitFrames);
        screenTop.Reset();
    }
}

void UINavigator::DropDestroyedScreens() {
    std::erase_if(screenStack, [](const engine::Handle<UIScreen>& screen) { return !screen; });
}

void UINavigator::UpdateVisibility() {
    ValidateStack();
    if (UIScreen* previous = screenTop.Get()) {
        NavProcess(previous, false, kExitFrames);
    }
    // ValidateStack leaves the top entry in place, so this is still the screen Update compared.
    NavProcess(screenStack.back().Get(), true, kExitFrames);
}

void UINavigator::ValidateStack() {
    const engine::Handle<UIScreen> top = screenStack.back();
    if (std::ranges::count(screenStack, top) < 2) {
        return;
    }
    // Walking down from the top keeps each screen at its topmost place.
    std::vector<engine::Handle<UIScreen>> below;
    // For A B A C B, bottom first, the walk skips B, takes C and A, and skips the rest. Reversed
    // and with the top added back, the stack is A C B.
    for (auto entry = screenStack.rbegin(); entry != screenStack.rend(); ++entry) {
        if (*entry != top && std::ranges::find(below, *entry) == below.end()) {
            below.push_back(*entry);
        }
    }
    std::ranges::reverse(below);
    below.push_back(top);
    screenStack = std::move(below);
}

void UINavigator::NavProcess(UIScreen* screen, bool state, int frames) {
    if (state) {
        // An exit still counting down would otherwise switch the screen off again shortly after
        // its return.
        CancelPendingHide(screen);
        screen->Toggle(true);
    }
    screen->PlayNavAnimation(state);
    if (!state) {
        // The screen stays on while its exit animation plays; the routine switches it off
        // afterwards.
        pendingHides.push_back({screen, StartRoutine(HideAfterFrames(screen, frames))});
    }
}

// Takes a handle, not a pointer, because the screen may be destroyed during the frames it waits.
engine::Routine UINavigator::HideAfterFrames(engine::Handle<UIScreen> screen, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await engine::NextFrame{};
    }
    // The entry goes before Toggle, so callbacks run by the hide no longer find it pending.
    std::erase_if(pendingHides,
                  [&screen](const PendingHide& pending) { return pending.screen == screen; });
    if (UIScreen* hidden = screen.Get()) {
        hidden->Toggle(false);
    }
}

void UINavigator::CancelPendingHide(const UIScreen* screen) {
    std::erase_if(pendingHides, [this, screen](PendingHide& pending) {
        if (pending.screen.Get() != screen) {
            return false;
        }
        // Dropping the entry alone would not be enough, as the routine would still run on to
        // Toggle(false).
        StopRoutine(pending.routine);
        return true;
    });
}

}  // namespace UINavSystem
