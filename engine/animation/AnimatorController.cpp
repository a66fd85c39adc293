/*
 * Looks up a controller's parameters and states by name and checks the whole controller for
 * mistakes. Validate passes one list of messages through the helpers and then walks the
 * transitions itself, going on after each problem so that a single call reports them all. It
 * changes nothing in the controller and throws no error for bad content: the caller decides what
 * to do with the messages. References between parts are plain names, so each check of one is a
 * linear search through FindParameter or FindState.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace engine {
namespace {

// Gives the word used in Validate's messages. The switch has no default, so a compiler that warns
// about enums can point out a missing enumerator; the last return serves values outside the enum.
const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return "Trigger";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Bool:
            return "Bool";
    }
    return "?";
}

const char* ToString(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return "If";
        case AnimatorConditionMode::IfNot:
            return "IfNot";
        case AnimatorConditionMode::Greater:
            return "Greater";
        case AnimatorConditionMode::Less:
            return "Less";
        case AnimatorConditionMode::Equals:
            return "Equals";
        case AnimatorConditionMode::NotEqual:
            return "NotEqual";
    }
    return "?";
}

// Int is defined by what it excludes and the other types by what they allow. A mode added to the
// enum would therefore be accepted for Int at once, but refused for Trigger, Bool and Float until
// it is listed here.
bool ModeFitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return mode == AnimatorConditionMode::If;
        case AnimatorParameterType::Bool:
            return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Int:
            return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Float:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
    }
    return false;
}

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
    // The first match wins when names repeat. The result points into the vector, so it dangles
    // once the vector reallocates or is replaced.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const Item& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
void CheckNames(const std::vector<Item>& items, const char* kind,
                std::vector<std::string>& problems) {
    std::set<std::string> seen;
    for (const Item& item : items) {
        // Unnamed items never enter the set, so two of them give two "no name" messages and no
        // duplicate. A name used three times is reported twice, once for each repeat.
        if (item.name.empty()) {
            problems.push_back(fmt::format("a {} has no name", kind));
        } else if (!seen.insert(item.name).second) {
            problems.push_back(fmt::format("{} '{}' is defined twice", kind, item.name));
        }
    }
}

void CheckState(const AnimatorState& state, std::vector<std::string>& problems) {
    // Written as a negated comparison so that NaN is reported too; `duration <= 0` would let it
    // through.
    if (!(state.duration > 0.0f)) {
        problems.push_back(fmt::format("state '{}': duration must be positive, got {}", state.name,
                                       state.duration));
    }
    for (const AnimationEvent& event : state.events) {
        if (event.functionName.empty()) {
            problems.push_back(fmt::format("state '{}': an event at {} has no function name",
                                           state.name, event.time));
        }
        // Both ends count as inside: with a duration of 2, events at 0 and 2 pass and one at 2.5
        // is reported. A duration of -1, already reported above, also puts an event at 0 outside.
        if (event.time < 0.0f || event.time > state.duration) {
            problems.push_back(
                fmt::format("state '{}': event '{}' at {} lies outside the clip (0 to {})",
                            state.name, event.functionName, event.time, state.duration));
        }
    }
}

}  // namespace

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    return FindNamed(parameters, parameterName);
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    return FindNamed(states, stateName);
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    CheckNames(parameters, "parameter", problems);
    CheckNames(states, "state", problems);
    // In a transition's `from` this text means any state, so a state with the same name could not
    // be told apart as a source.
    if (FindState(AnimatorTransition::kAnyState)) {
        problems.push_back(fmt::format("state name '{}' is reserved for transitions from any state",
                                       AnimatorTransition::kAnyState));
    }
    for (const AnimatorState& state : states) {
        CheckState(state, problems);
    }
    // An empty default is valid and needs no lookup.
    if (!defaultState.empty() && !FindState(defaultState)) {
        problems.push_back(fmt::format("default state '{}' does not exist", defaultState));
    }
    for (const AnimatorTransition& transition : transitions) {
        const std::string label =
            fmt::format("transition '{}' -> '{}'", transition.from, transition.to);
        // Only `from` may hold the any-state name. The target below must be a real state, so "Any"
        // as `to` is reported as missing.
        if (transition.from != AnimatorTransition::kAnyState && !FindState(transition.from)) {
            problems.push_back(
                fmt::format("{}: state '{}' does not exist", label, transition.from));
        }
        if (!FindState(transition.to)) {
            problems.push_back(fmt::format("{}: state '{}' does not exist", label, transition.to));
        }
        // With neither, nothing would say when the transition may fire. An exit time alone is
        // enough.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            problems.push_back(fmt::format("{}: needs a condition or an exit time", label));
        }
        for (const AnimatorCondition& condition : transition.conditions) {
            // The mode can be judged only once the parameter's type is known, so an unknown
            // parameter gets one message and no type check. A Bool 'grounded' tested with Greater
            // gives "Bool parameter 'grounded' cannot be tested with Greater".
            const AnimatorParameter* parameter = FindParameter(condition.parameter);
            if (!parameter) {
                problems.push_back(
                    fmt::format("{}: parameter '{}' does not exist", label, condition.parameter));
            } else if (!ModeFitsType(condition.mode, parameter->type)) {
                problems.push_back(fmt::format("{}: {} parameter '{}' cannot be tested with {}",
                                               label, ToString(parameter->type),
                                               condition.parameter, ToString(condition.mode)));
            }
        }
    }
    return problems;
}

}  // namespace engine
