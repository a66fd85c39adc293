/*
 * Registers the components of the game's screens, plus one nested struct, in a single flat list.
 * Each registration pairs a C++ type with a string, and the string is written out by hand instead
 * of being derived from the class. A new screen type therefore needs both its include and its own
 * line here. The leaderboard's components and UpgradeButton are not in this list; the progression
 * registration functions cover them.
 */
#include "screens/RegisterScreensTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "screens/common/PreviewStage.h"
#include "screens/common/ToggleButton.h"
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
#include "screens/onboarding/OBView.h"
#include "screens/onboarding/ObViewController.h"
#include "screens/settings/SettingsView.h"
#include "screens/settings/SettingsViewController.h"
#include "screens/skins/SkinElement.h"
#include "screens/skins/SkinsView.h"
#include "screens/skins/SkinsViewController.h"
#include "screens/tricks/TrickElement.h"
#include "screens/tricks/TricksView.h"
#include "screens/tricks/TricksViewController.h"
#include "screens/unlock/SkinUnlockView.h"
#include "screens/unlock/SkinUnlockViewController.h"

void RegisterScreensTypes(engine::TypeRegistry& registry) {
    // Renaming a class does not change its string, and content refers to the string, so the two
    // can be changed separately.
    registry.RegisterComponent<UIMotion>("UIMotion");
    registry.RegisterComponent<EndView>("EndView");
    registry.RegisterComponent<EndViewController>("EndViewController");
    registry.RegisterComponent<GameView>("GameView");
    registry.RegisterComponent<GameViewController>("GameViewController");
    registry.RegisterComponent<HomeView>("HomeView");
    registry.RegisterComponent<HomeViewController>("HomeViewController");
    // The only struct in the list. Its dotted name carries the owning class, in the same way as
    // "UpgradeConfig.UpgradeCost".
    registry.RegisterStruct<ProgressIcon::Picture>("ProgressIcon.Picture");
    registry.RegisterComponent<ProgressIcon>("ProgressIcon");
    registry.RegisterComponent<ProgressTracker>("ProgressTracker");
    registry.RegisterComponent<TopBarView>("TopBarView");
    registry.RegisterComponent<TopBarViewController>("TopBarViewController");
    registry.RegisterComponent<PreviewStage>("PreviewStage");
    registry.RegisterComponent<SkinElement>("SkinElement");
    registry.RegisterComponent<SkinsView>("SkinsView");
    registry.RegisterComponent<SkinsViewController>("SkinsViewController");
    registry.RegisterComponent<TrickElement>("TrickElement");
    registry.RegisterComponent<TricksView>("TricksView");
    registry.RegisterComponent<TricksViewController>("TricksViewController");
    // The spelling differs between this pair, "OBView" but "ObViewController"; each string follows
    // its class exactly, so keep the case when editing either.
    registry.RegisterComponent<OBView>("OBView");
    registry.RegisterComponent<ObViewController>("ObViewController");
    registry.RegisterComponent<ToggleButton>("ToggleButton");
    registry.RegisterComponent<SettingsView>("SettingsView");
    registry.RegisterComponent<SettingsViewController>("SettingsViewController");
    registry.RegisterComponent<SkinUnlockView>("SkinUnlockView");
    registry.RegisterComponent<SkinUnlockViewController>("SkinUnlockViewController");
}
