/*
 * Turns calls from controls into Push and Pop on the navigator singleton, which is looked up anew
 * for each request.
 */
#include "ui/nav/UIEventEmmiter.h"

#include "engine/log/Log.h"
#include "ui/nav/UINavigator.h"

namespace UINavSystem {
namespace {

// Returns null after logging; the emitter is passed in only to name the source in the log.
UINavigator* RegisteredNavigator(const UIEventEmmiter* emitter) {
    UINavigator* navigator = UINavigator::Instance();
    if (!navigator) {
        engine::Log::Error("UIEventEmmiter: no UINavigator is registered; the request is ignored",
                           emitter->Name());
    }
    return navigator;
}

}  // namespace

void UIEventEmmiter::NavigateToScreen(UIScreen* screen) {
    // Tested before the lookup, so a null screen logs nothing even when no navigator is
    // registered.
    if (!screen) {
        return;
    }
    if (UINavigator* navigator = RegisteredNavigator(this)) {
        navigator->Push(screen);
    }
}

void UIEventEmmiter::NavigateBack() {
    if (UINavigator* navigator = RegisteredNavigator(this)) {
        navigator->Pop();
    }
}

}  // namespace UINavSystem
