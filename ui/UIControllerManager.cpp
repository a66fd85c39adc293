/*
 * Starts the UI by passing its own Init on to the components below it.
 */
#include "ui/UIControllerManager.h"

#include "engine/scene/GameObject.h"

void UIControllerManager::Init() {
    InitializeSingleton(this, false);
    InitializeControllers();
}

void UIControllerManager::InitializeControllers() {
    for (ILifeCycle* lifeCycle : GetComponentsInChildren<ILifeCycle>(false)) {
        // The manager is an ILifeCycle too; if the search returned it, Init would call itself
        // endlessly.
        if (lifeCycle != this) {
            lifeCycle->Init();
        }
    }
}
