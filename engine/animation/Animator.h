#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays an animator controller on its object: keeps the parameter values and the current state
// and its time, takes transitions, and sends the clip's animation events to the object's
// AnimationEventReceiver components. It advances once per frame after the updates and routines,
// by the frame's game time times Speed; a disabled animator holds. Without a window it only
// keeps this state; a renderer poses models from CurrentState and NormalizedTime.
class Animator final : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Starts over in the default state with default parameters. Problems with the controller
    // are logged; the transitions they affect never fire.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown names, or names of another type, log a warning and change nothing (getters give
    // 0 or false).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // The controller's parameters; empty without a controller.
    const std::vector<AnimatorParameter>& Parameters() const;

    // Starts the named state from its beginning at once; an unknown name logs a warning.
    void Play(std::string_view stateName);
    // Null without a controller or states.
    const AnimatorState* CurrentState() const;
    // Empty without a current state.
    const std::string& CurrentStateName() const;
    // Plays of the current state so far: 0.5 halfway through the first, 2.25 a quarter into
    // the third loop. A non-looping state keeps counting past 1 while it holds its last pose.
    float NormalizedTime() const;

    float Speed() const { return speed_; }
    // Playback speed; 0 holds the current time, negative speeds count as 0.
    void SetSpeed(float speed) { speed_ = speed; }

  protected:
    void Awake() override;

  private:
    friend class AnimatorSystem;

    struct ParameterValue {
        int intValue = 0;
        float floatValue = 0.0f;
        bool boolValue = false;  // bools and triggers
    };
    struct Condition {
        std::size_t parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        // Index of the source state; none for transitions from any state.
        std::ptrdiff_t from;
        std::size_t to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
    };

    void Advance(float seconds);
    void FireEvents(double from, double to);
    void TakeTransition();
    bool Holds(const Transition& transition) const;
    bool Holds(const Condition& condition) const;
    void Enter(std::size_t state);
    void ResolveTransitions();
    ParameterValue* FindValue(std::string_view name, AnimatorParameterType type);
    const ParameterValue* FindValue(std::string_view name, AnimatorParameterType type) const;
    // Writes or reads one field of the named parameter's value; unknown names are logged.
    template <class T>
    void Store(std::string_view name, AnimatorParameterType type, T ParameterValue::*field,
               T value);
    template <class T>
    T Load(std::string_view name, AnimatorParameterType type, T ParameterValue::*field) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<Transition> transitions_;
    // For each state, the indexes of the transitions that can leave it, in precedence order:
    // the frame's check looks at those alone.
    std::vector<std::vector<std::size_t>> leaving_;
    // Index of the current state; none without states.
    std::ptrdiff_t current_ = -1;
    // Seconds played in the current state.
    double time_ = 0.0;
    // Counts state changes, so event dispatch notices a handler that changed the state.
    std::uint64_t entries_ = 0;
    float speed_ = 1.0f;
};

}  // namespace engine
