#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/rx/Observable.h"

namespace engine {
class Animator;
}

namespace GameSystem {

// Small shared operations: delayed event streams on the game clock, the onboarding marker,
// animator parameters and number texts.
class Core {
  public:
    Core() = delete;

    // One value (0) after the given seconds of scaled game time, then completion; never inside
    // the call that subscribes.
    static engine::Observable<std::int64_t> TimerEvent(float seconds);
    // In every frame update in which predicate holds: the number of updates since the
    // subscription started, counting from 0.
    static engine::Observable<std::int64_t> OnUpdatePredicateEvent(std::function<bool()> predicate);
    static void CompleteOb();
    // Whether one of the animator's parameters has exactly this name; false without an animator.
    static bool HasParameter(const engine::Animator* animator, std::string_view paramName);
    // Above 1000 the last three digits become "k": 1001 is "1k", 2500 is "2k".
    static std::string Filter2PowNumberText(int num);
    // Debugging aid: the path of a ray reflected off the colliders of layerMask, from the start
    // position, with at most reflectionsRemaining segments and maxDistance of length in all.
    // The engine has no debug-line drawing, so the path is returned for the caller to show.
    static std::vector<engine::Vector3> DrawReflectionPattern(engine::Vector3 position,
                                                              engine::Vector3 direction,
                                                              int reflectionsRemaining,
                                                              float maxDistance, int layerMask);
};

}  // namespace GameSystem
