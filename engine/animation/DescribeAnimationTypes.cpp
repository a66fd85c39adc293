/*
 * Tells the type registry under which names content can set the animation types' members.
 * DescribeAnimationTypes registers the enums and structs first, then the controller asset and the
 * Animator component that build on them. Most members are bound directly by member pointer; the
 * controller's lists, the animator's controller and speed, and a curve's keys go through getters
 * and setters. The names given here are separate from the C++ names: renaming a member leaves
 * content alone, while changing a string changes what content must write.
 */
#include "engine/animation/DescribeAnimationTypes.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {
namespace {

// A member of the controller the asset holds.
template <class V>
void ControllerField(TypeDescription<AnimatorControllerAsset>& type, std::string name,
                     V AnimatorController::*member) {
    // The member belongs to the controller inside the asset, not to the asset itself, so a pair of
    // lambdas reaches through Controller(). The getter returns a copy, so reading `states` copies
    // the whole list.
    type.Property(
        std::move(name),
        [member](const AnimatorControllerAsset& asset) { return asset.Controller().*member; },
        [member](AnimatorControllerAsset& asset, V value) {
            // Replaces the old value entirely; a list is not merged. Pointers from FindState or
            // FindParameter into the replaced list dangle afterwards.
            asset.Controller().*member = std::move(value);
        });
}

// The controller's `name` is not offered as a field, because the asset's SetName already copies
// the asset's name into it.
void DescribeControllerAsset(TypeDescription<AnimatorControllerAsset>& type) {
    ControllerField(type, "parameters", &AnimatorController::parameters);
    ControllerField(type, "states", &AnimatorController::states);
    ControllerField(type, "defaultState", &AnimatorController::defaultState);
    ControllerField(type, "transitions", &AnimatorController::transitions);
}

// Content refers to an asset, while the animator holds a shared controller, so this property
// converts in both directions.
void DescribeAnimator(TypeDescription<Animator>& type) {
    type.Property(
            "controller",
            [](const Animator& animator) {
                // A controller built in code has no asset behind it and reads as null, just like
                // having no controller.
                return AnimatorControllerAsset::Of(animator.Controller());
            },
            [](Animator& animator, const std::shared_ptr<AnimatorControllerAsset>& asset) {
                // Share makes the animator's pointer hold the asset, so the controller inside it
                // stays alive while the animator uses it. A null asset clears the controller.
                animator.SetController(asset ? asset->Share() : nullptr);
            })
        .Property("speed", &Animator::Speed, &Animator::SetSpeed);
}

void RegisterControllerParts(TypeRegistry& registry) {
    using Type = AnimatorParameterType;
    // This table is written by hand, so a new enumerator has to be added here as well as to the
    // enum. The same holds for the modes below.
    registry.RegisterEnum<AnimatorParameterType>("AnimatorParameterType",
                                                 {{"Trigger", Type::Trigger},
                                                  {"Int", Type::Int},
                                                  {"Float", Type::Float},
                                                  {"Bool", Type::Bool}});
    using Mode = AnimatorConditionMode;
    // These spellings match what ToString returns in AnimatorController.cpp, so Validate's
    // messages use the words that content uses.
    registry.RegisterEnum<AnimatorConditionMode>("AnimatorConditionMode",
                                                 {{"If", Mode::If},
                                                  {"IfNot", Mode::IfNot},
                                                  {"Greater", Mode::Greater},
                                                  {"Less", Mode::Less},
                                                  {"Equals", Mode::Equals},
                                                  {"NotEqual", Mode::NotEqual}});
    // `defaultValue` is a float whatever the type, so an Int that starts at 3 is held as 3.0.
    registry.RegisterStruct<AnimatorParameter>(
        "AnimatorParameter", [](TypeDescription<AnimatorParameter>& type) {
            type.Field("name", &AnimatorParameter::name)
                .Field("type", &AnimatorParameter::type)
                .Field("defaultValue", &AnimatorParameter::defaultValue);
        });
    // An event carries a string, an int and a float parameter side by side. Its `time` is in the
    // same unit as the state's `duration`, since Validate compares the two directly.
    registry.RegisterStruct<AnimationEvent>(
        "AnimationEvent", [](TypeDescription<AnimationEvent>& type) {
            type.Field("time", &AnimationEvent::time)
                .Field("functionName", &AnimationEvent::functionName)
                .Field("stringParameter", &AnimationEvent::stringParameter)
                .Field("intParameter", &AnimationEvent::intParameter)
                .Field("floatParameter", &AnimationEvent::floatParameter);
        });
    registry.RegisterStruct<AnimatorState>("AnimatorState",
                                           [](TypeDescription<AnimatorState>& type) {
                                               type.Field("name", &AnimatorState::name)
                                                   .Field("motion", &AnimatorState::motion)
                                                   .Field("duration", &AnimatorState::duration)
                                                   .Field("loop", &AnimatorState::loop)
                                                   .Field("events", &AnimatorState::events);
                                           });
    // `parameter` is only a name here; whether it exists and fits `mode` is checked by
    // AnimatorController::Validate.
    registry.RegisterStruct<AnimatorCondition>(
        "AnimatorCondition", [](TypeDescription<AnimatorCondition>& type) {
            type.Field("parameter", &AnimatorCondition::parameter)
                .Field("mode", &AnimatorCondition::mode)
                .Field("threshold", &AnimatorCondition::threshold);
        });
    // A new transition starts with `from` set to "Any" and an empty `to`, so the target is the
    // part that has to be given.
    registry.RegisterStruct<AnimatorTransition>(
        "AnimatorTransition", [](TypeDescription<AnimatorTransition>& type) {
            type.Field("from", &AnimatorTransition::from)
                .Field("to", &AnimatorTransition::to)
                .Field("conditions", &AnimatorTransition::conditions)
                .Field("hasExitTime", &AnimatorTransition::hasExitTime)
                .Field("exitTime", &AnimatorTransition::exitTime)
                .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
        });
}

void RegisterCurve(TypeRegistry& registry) {
    registry.RegisterStruct<Keyframe>("Keyframe", [](TypeDescription<Keyframe>& type) {
        type.Field("time", &Keyframe::time)
            .Field("value", &Keyframe::value)
            .Field("inTangent", &Keyframe::inTangent)
            .Field("outTangent", &Keyframe::outTangent);
    });
    registry.RegisterStruct<AnimationCurve>(
        "AnimationCurve", [](TypeDescription<AnimationCurve>& type) {
            // The keys are handed over as one complete list through SetKeys, so the curve's own
            // setter handles the change.
            type.Property("keys", &AnimationCurve::Keys, &AnimationCurve::SetKeys);
        });
}

}  // namespace

void DescribeAnimationTypes(TypeRegistry& registry) {
    RegisterControllerParts(registry);
    RegisterCurve(registry);
    // Registered without the "Asset" suffix: a config file writes "AnimatorController" as its
    // "type", and ReadConfig looks up that name.
    registry.RegisterAsset<AnimatorControllerAsset>("AnimatorController", DescribeControllerAsset);
    registry.RegisterComponent<Animator>("Animator", DescribeAnimator);
}

}  // namespace engine
