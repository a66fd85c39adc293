/*
 * Runs an animator controller as a state machine. SetController turns the authored names into
 * indexes: values_ runs parallel to the controller's parameters, and leaving_ lists the
 * transitions to test for a state. Advance then moves the clip time, delivers the events passed on
 * the way and takes at most one transition, clearing the triggers it tested. Event handlers may
 * call back into the animator or destroy it, so entries_ and IsAlive are checked around those
 * calls.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Int:
            return "integer";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
    }
    return "?";
}

// Parameters and CurrentStateName return references, so their empty results need objects that
// outlive the call.
const std::vector<AnimatorParameter> kNoParameters;
const std::string kNoState;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// Joins the world's AnimatorSystem, the friend class that has access to the private Advance.
void Animator::Awake() {
    GetGameObject()->GetWorld().Service<AnimatorSystem>().Register(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    transitions_.clear();
    leaving_.clear();
    current_ = -1;
    time_ = 0.0;
    // Counted even when the new controller is null, so a handler that swaps controllers stops the
    // event dispatch it was called from.
    ++entries_;
    if (!controller_) {
        return;
    }
    // Validation only reports; setup carries on with whatever can be resolved.
    for (const std::string& problem : controller_->Validate()) {
        Log::Error(fmt::format("Animator controller '{}': {}", controller_->name, problem),
                   GetGameObject()->Name());
    }
    // Values are added in parameter order, so values_[i] belongs to parameters[i]; the index
    // lookups depend on this.
    for (const AnimatorParameter& parameter : controller_->parameters) {
        ParameterValue value;
        // One float default fills all the fields: 2.6 becomes the integer 3, the float 2.6 and the
        // bool true. Triggers start unset whatever their default is.
        value.intValue = static_cast<int>(std::lround(parameter.defaultValue));
        value.floatValue = parameter.defaultValue;
        value.boolValue =
            parameter.type != AnimatorParameterType::Trigger && parameter.defaultValue != 0.0f;
        values_.push_back(value);
    }
    ResolveTransitions();
    if (!controller_->states.empty()) {
        // An unknown default state falls back to the first one. The index comes from the pointer's
        // distance to the start of the states vector.
        const AnimatorState* start = controller_->FindState(controller_->defaultState);
        Enter(start ? static_cast<std::size_t>(start - controller_->states.data()) : 0);
    }
}

// Replaces names with indexes once, so the per-frame check needs no string lookups. Expects
// transitions_ and leaving_ to be empty, as SetController leaves them.
void Animator::ResolveTransitions() {
    const auto stateIndex = [this](const std::string& name) -> std::ptrdiff_t {
        const AnimatorState* state = controller_->FindState(name);
        return state ? state - controller_->states.data() : -1;
    };
    // Transitions that do not resolve were reported by Validate and are left out. Those from
    // any state go first, so they take precedence.
    std::vector<Transition> fromAny;
    std::vector<Transition> fromState;
    for (const AnimatorTransition& authored : controller_->transitions) {
        const bool anyState = authored.from == AnimatorTransition::kAnyState;
        const std::ptrdiff_t from = anyState ? -1 : stateIndex(authored.from);
        const std::ptrdiff_t to = stateIndex(authored.to);
        // A from of -1 means both "any state" and "not found", so the anyState flag has to tell
        // them apart.
        if ((!anyState && from < 0) || to < 0) {
            continue;
        }
        Transition transition{from,
                              static_cast<std::size_t>(to),
                              {},
                              authored.hasExitTime,
                              authored.exitTime,
                              authored.canTransitionToSelf};
        // One missing parameter drops the whole transition; without that condition it would fire
        // more readily than authored.
        bool resolved = true;
        for (const AnimatorCondition& condition : authored.conditions) {
            const AnimatorParameter* parameter = controller_->FindParameter(condition.parameter);
            if (!parameter) {
                resolved = false;
                break;
            }
            transition.conditions.push_back(
                {static_cast<std::size_t>(parameter - controller_->parameters.data()),
                 condition.mode, condition.threshold});
        }
        if (resolved) {
            (anyState ? fromAny : fromState).push_back(std::move(transition));
        }
    }
    transitions_ = std::move(fromAny);
    std::move(fromState.begin(), fromState.end(), std::back_inserter(transitions_));
    leaving_.resize(controller_->states.size());
    // Indexes are added in ascending order, which keeps the precedence. With A to B authored
    // before any to B, the stored order is any to B (0), A to B (1), so A gets {0, 1} and B gets
    // {0}.
    for (std::size_t i = 0; i < transitions_.size(); ++i) {
        const std::ptrdiff_t from = transitions_[i].from;
        for (std::size_t state = 0; state < leaving_.size(); ++state) {
            if (from < 0 || static_cast<std::size_t>(from) == state) {
                leaving_[state].push_back(i);
            }
        }
    }
}

// Going through as_const picks the const overload; without it this method would call itself
// forever. Casting the const away is valid because this object is not const here.
Animator::ParameterValue* Animator::FindValue(std::string_view name, AnimatorParameterType type) {
    return const_cast<ParameterValue*>(std::as_const(*this).FindValue(name, type));
}

const Animator::ParameterValue* Animator::FindValue(std::string_view name,
                                                    AnimatorParameterType type) const {
    const AnimatorParameter* parameter = controller_ ? controller_->FindParameter(name) : nullptr;
    // The type must match exactly, so SetBool on a trigger's name is refused although both are
    // kept in boolValue. A returned pointer lasts only until SetController rebuilds values_.
    if (!parameter || parameter->type != type) {
        Log::Warning(fmt::format("Animator has no {} parameter '{}'", ToString(type), name),
                     GetGameObject()->Name());
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(parameter - controller_->parameters.data())];
}

// The member pointer chooses the field to write, while type decides whether the name is accepted,
// so callers must pass a matching pair.
template <class T>
void Animator::Store(std::string_view name, AnimatorParameterType type, T ParameterValue::*field,
                     T value) {
    if (ParameterValue* stored = FindValue(name, type)) {
        stored->*field = value;
    }
}

template <class T>
T Animator::Load(std::string_view name, AnimatorParameterType type,
                 T ParameterValue::*field) const {
    const ParameterValue* stored = FindValue(name, type);
    return stored ? stored->*field : T{};
}

// The trigger stays set across frames until a transition that tests it is taken, ResetTrigger
// clears it or the controller is set again.
void Animator::SetTrigger(std::string_view name) {
    Store(name, AnimatorParameterType::Trigger, &ParameterValue::boolValue, true);
}

void Animator::ResetTrigger(std::string_view name) {
    Store(name, AnimatorParameterType::Trigger, &ParameterValue::boolValue, false);
}

void Animator::SetInteger(std::string_view name, int value) {
    Store(name, AnimatorParameterType::Int, &ParameterValue::intValue, value);
}

int Animator::GetInteger(std::string_view name) const {
    return Load(name, AnimatorParameterType::Int, &ParameterValue::intValue);
}

void Animator::SetFloat(std::string_view name, float value) {
    Store(name, AnimatorParameterType::Float, &ParameterValue::floatValue, value);
}

float Animator::GetFloat(std::string_view name) const {
    return Load(name, AnimatorParameterType::Float, &ParameterValue::floatValue);
}

void Animator::SetBool(std::string_view name, bool value) {
    Store(name, AnimatorParameterType::Bool, &ParameterValue::boolValue, value);
}

bool Animator::GetBool(std::string_view name) const {
    return Load(name, AnimatorParameterType::Bool, &ParameterValue::boolValue);
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    return controller_ ? controller_->parameters : kNoParameters;
}

// Skips transition conditions and leaves pending triggers set. Naming the current state restarts
// it.
void Animator::Play(std::string_view stateName) {
    const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!state) {
        Log::Warning(fmt::format("Animator has no state '{}'", stateName), GetGameObject()->Name());
        return;
    }
    Enter(static_cast<std::size_t>(state - controller_->states.data()));
}

const AnimatorState* Animator::CurrentState() const {
    return current_ >= 0 ? &controller_->states[static_cast<std::size_t>(current_)] : nullptr;
}

const std::string& Animator::CurrentStateName() const {
    const AnimatorState* state = CurrentState();
    return state ? state->name : kNoState;
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = CurrentState();
    if (!state) {
        return 0.0f;
    }
    // A state without a duration counts as played once, so an exit time of up to 1 is met
    // immediately.
    return state->duration > 0.0f ? static_cast<float>(time_ / state->duration) : 1.0f;
}

// Counts as an entry even when the state stays the same, because the time restarts and events
// still waiting from the earlier run are void.
void Animator::Enter(std::size_t state) {
    current_ = static_cast<std::ptrdiff_t>(state);
    time_ = 0.0;
    ++entries_;
}

void Animator::Advance(float seconds) {
    if (!CurrentState()) {
        return;
    }
    const double from = time_;
    // time_ is not wrapped at the end of a loop: NormalizedTime and FireEvents both need the
    // number of finished loops.
    time_ += std::max(seconds * speed_, 0.0f);
    FireEvents(from, time_);
    // A handler may have destroyed the animator. If it only changed the state, the transitions of
    // the new state are tested.
    if (IsAlive()) {
        TakeTransition();
    }
}

void Animator::FireEvents(double from, double to) {
    const AnimatorState& state = *CurrentState();
    // When time stands still nothing fires, not even an event at 0; that one waits for the first
    // frame that moves.
    if (state.events.empty() || to <= from) {
        return;
    }
    // An event fires in the frame whose clip time reaches it, once per loop: at times in
    // (from, to], and at the very start too when the state has just begun. Reaching an event
    // at the end of a clip and reaching an exit time of 1 then happen in the same frame.
    const bool fromStart = from == 0.0;
    std::vector<std::pair<double, const AnimationEvent*>> due;
    const double length = state.duration;
    const bool loops = state.loop && length > 0.0;
    // A long frame can span several loops. With a length of 2, going from 1.5 to 4.5 covers passes
    // 0 to 2, so an event at 0.5 is considered at 0.5, 2.5 and 4.5, and the last two fire.
    const double firstPass = loops ? std::floor(from / length) : 0.0;
    const double lastPass = loops ? std::floor(to / length) : 0.0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : state.events) {
            const double at = pass * length + event.time;
            // Leaving out from itself keeps an event on a frame boundary from firing again in the
            // next frame.
            if ((at > from || (fromStart && at == 0.0)) && at <= to) {
                due.emplace_back(at, &event);
            }
        }
    }
    // Events need not be authored in time order; those due at the same moment keep their authored
    // order.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // The entries in due point into the controller's states, which a handler can release by
    // setting another controller. A changed count ends the loop before such a pointer is used.
    const std::uint64_t entry = entries_;
    for (const auto& [at, event] : due) {
        for (Component* component : GetGameObject()->ComponentPointers()) {
            // A handler may change the state or destroy this animator: the rest is void then.
            if (entries_ != entry || !IsAlive()) {
                return;
            }
            // Receivers are not Components by type, so the cast has to be dynamic. The IsAlive
            // test skips a component that an earlier handler destroyed.
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component);
                receiver && component->IsAlive()) {
                receiver->OnAnimationEvent(*event);
            }
        }
    }
}

void Animator::TakeTransition() {
    // A handler may have removed the controller, which leaves no current state.
    if (current_ < 0) {
        return;
    }
    // The first transition that holds wins and ends the search, so a chain of states takes at
    // least one frame per step.
    for (const std::size_t index : leaving_[static_cast<std::size_t>(current_)]) {
        const Transition& transition = transitions_[index];
        const bool fromAny = transition.from < 0;
        // Otherwise an any-state transition whose condition stays true would re-enter its target
        // each frame and pin its time at 0. A transition authored from a state to itself is not
        // held back.
        if (fromAny && !transition.canTransitionToSelf &&
            static_cast<std::ptrdiff_t>(transition.to) == current_) {
            continue;
        }
        if (!Holds(transition)) {
            continue;
        }
        // Only the transition taken uses up its triggers; those tested by transitions that failed
        // stay set for later frames.
        for (const Condition& condition : transition.conditions) {
            if (controller_->parameters[condition.parameter].type ==
                AnimatorParameterType::Trigger) {
                values_[condition.parameter].boolValue = false;
            }
        }
        Enter(transition.to);
        return;
    }
}

bool Animator::Holds(const Transition& transition) const {
    // Compared with the total plays, not the position within a loop: an exit time of 0.75 is also
    // met at 1.2.
    if (transition.hasExitTime && NormalizedTime() < transition.exitTime) {
        return false;
    }
    // Without conditions this is true, so a transition with only an exit time fires as soon as
    // that is reached.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const Condition& condition) { return Holds(condition); });
}

bool Animator::Holds(const Condition& condition) const {
    const ParameterValue& value = values_[condition.parameter];
    const bool isFloat =
        controller_->parameters[condition.parameter].type == AnimatorParameterType::Float;
    // Greater and Less compare integers as floats, so an integer 2 is above a threshold of 1.5.
    const float number = isFloat ? value.floatValue : static_cast<float>(value.intValue);
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value.boolValue;
        case AnimatorConditionMode::IfNot:
            return !value.boolValue;
        case AnimatorConditionMode::Greater:
            return number > condition.threshold;
        case AnimatorConditionMode::Less:
            return number < condition.threshold;
        case AnimatorConditionMode::Equals:
            // Equality works on whole numbers, with the threshold rounded to the nearest: 1.6
            // matches an integer 2.
            return value.intValue == static_cast<int>(std::lround(condition.threshold));
        case AnimatorConditionMode::NotEqual:
            return value.intValue != static_cast<int>(std::lround(condition.threshold));
    }
    return false;
}

}  // namespace engine
