/*
 * Gives the library's enums, structs and components their names in the type registry, the strings
 * by which content refers to them. RegisterLibraryTypes runs three helpers, one each for device,
 * touch and behaviour types, and all of them write into the registry the caller passes in. Within
 * a helper, enums come first, then structs, then components, so a type used by a described field
 * is registered ahead of its user. The quoted names are independent of the C++ identifiers:
 * renaming a class does not change what content must write.
 */
#include "library/RegisterLibraryTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "library/AnimStartOffset.h"
#include "library/AspectRatio.h"
#include "library/DeviceGeneration.h"
#include "library/DeviceManager.h"
#include "library/DisableTimed.h"
#include "library/DynamicResolutionFPS.h"
#include "library/FaceCamera.h"
#include "library/FixedTransform.h"
#include "library/GameLoader.h"
#include "library/IOSSettings.h"
#include "library/MeshSwitcher.h"
#include "library/OnDisabled.h"
#include "library/OnEnabled.h"
#include "library/OnscreenJoyStick.h"
#include "library/PointerListener.h"
#include "library/RandomPositionRange.h"
#include "library/ResolutionScaler.h"
#include "library/Rotator.h"
#include "library/SafeArea.h"
#include "library/SceneField.h"
#include "library/SkinBonesAssignment.h"
#include "library/TimingMiniGame.h"
#include "library/ToggleAction.h"
#include "library/UITouchTracker.h"
#include "library/ViewTransitionEvents.h"

namespace {

void RegisterDeviceTypes(engine::TypeRegistry& registry) {
    using namespace VarnLibrary;
    // The name tables of these two enums come from functions, while Space and UpdateType further
    // down spell theirs out in place.
    registry.RegisterEnum<DeviceGeneration>("DeviceGeneration", DeviceGenerationNames());
    registry.RegisterEnum<AspectRatio>("AspectRatio", AspectRatioNames());
    registry.RegisterStruct<IOSSettings>("IOSSettings");
    // ResolutionScaler's scalesByRatio is a list of this struct, whose ratio field is in turn an
    // AspectRatio, hence its place between the two.
    registry.RegisterStruct<ScaleByAspectRatio>("ScaleByAspectRatio");
    registry.RegisterComponent<DeviceManager>("DeviceManager");
    registry.RegisterComponent<ResolutionScaler>("ResolutionScaler");
    registry.RegisterComponent<DynamicResolutionFPS>("DynamicResolutionFPS");
}

void RegisterTouchTypes(engine::TypeRegistry& registry) {
    using namespace VarnLibrary;
    registry.RegisterComponent<UITouchTracker>("UITouchTracker");
    registry.RegisterComponent<OnscreenJoyStick>("OnscreenJoyStick");
    // Its event lists are code, like a button's listeners.
    registry.RegisterComponent<PointerListener>(
        "PointerListener", [](engine::TypeDescription<PointerListener>& type) {
            // Bound as a getter and setter pair instead of a field, so a value given in content
            // passes through SetInteractable.
            type.Property("interactable", &PointerListener::Interactable,
                          &PointerListener::SetInteractable);
        });
}

void RegisterBehaviourTypes(engine::TypeRegistry& registry) {
    using namespace VarnLibrary;
    // The transform module's own enum, first needed here.
    registry.RegisterEnum<engine::Space>(
        "Space", {{"Self", engine::Space::Self}, {"World", engine::Space::World}});
    // The names are listed by hand: an enumerator added to UpdateType needs its own pair here
    // before content can name it.
    registry.RegisterEnum<UpdateType>("UpdateType", {{"None", UpdateType::None},
                                                     {"FixedUpdate", UpdateType::FixedUpdate},
                                                     {"Update", UpdateType::Update},
                                                     {"LateUpdate", UpdateType::LateUpdate}});
    registry.RegisterStruct<FixedData>("FixedData");
    // The element type of TimingMiniGame's sections list.
    registry.RegisterStruct<SectionData>("SectionData");
    registry.RegisterStruct<SceneField>("SceneField");

    registry.RegisterComponent<DisableTimed>("DisableTimed");
    registry.RegisterComponent<OnEnabled>("OnEnabled");
    registry.RegisterComponent<OnDisabled>("OnDisabled");
    registry.RegisterComponent<GameLoader>("GameLoader");
    registry.RegisterComponent<ViewTransitionEvents>("ViewTransitionEvents");
    registry.RegisterComponent<ToggleAction>("ToggleAction");
    registry.RegisterComponent<AnimStartOffset>("AnimStartOffset");
    registry.RegisterComponent<FaceCamera>("FaceCamera");
    registry.RegisterComponent<FixedTransform>("FixedTransform");
    registry.RegisterComponent<MeshSwitcher>("MeshSwitcher");
    registry.RegisterComponent<RandomPositionRange>("RandomPositionRange");
    // Its rotationSpace field is an engine::Space, which is why that enum is registered in this
    // helper.
    registry.RegisterComponent<Rotator>("Rotator");
    registry.RegisterComponent<SafeArea>("SafeArea");
    registry.RegisterComponent<SkinBonesAssignment>("SkinBonesAssignment");
    registry.RegisterComponent<TimingMiniGame>("TimingMiniGame");
}

}  // namespace

void RegisterLibraryTypes(engine::TypeRegistry& registry) {
    RegisterDeviceTypes(registry);
    RegisterTouchTypes(registry);
    RegisterBehaviourTypes(registry);
}
