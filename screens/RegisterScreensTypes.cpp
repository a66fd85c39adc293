#include "screens/RegisterScreensTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "screens/common/UIMotion.h"
#include "screens/end/EndView.h"
#include "screens/end/EndViewController.h"
#include "screens/home/HomeView.h"
#include "screens/home/HomeViewController.h"
#include "screens/home/ProgressIcon.h"
#include "screens/home/ProgressTracker.h"
#include "screens/home/TopBarView.h"
#include "screens/home/TopBarViewController.h"
#include "screens/hud/GameView.h"
#include "screens/hud/GameViewController.h"

void RegisterScreensTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<UIMotion>("UIMotion");
    registry.RegisterComponent<EndView>("EndView");
    registry.RegisterComponent<EndViewController>("EndViewController");
    registry.RegisterComponent<GameView>("GameView");
    registry.RegisterComponent<GameViewController>("GameViewController");
    registry.RegisterComponent<HomeView>("HomeView");
    registry.RegisterComponent<HomeViewController>("HomeViewController");
    registry.RegisterStruct<ProgressIcon::Picture>("ProgressIcon.Picture");
    registry.RegisterComponent<ProgressIcon>("ProgressIcon");
    registry.RegisterComponent<ProgressTracker>("ProgressTracker");
    registry.RegisterComponent<TopBarView>("TopBarView");
    registry.RegisterComponent<TopBarViewController>("TopBarViewController");
}
