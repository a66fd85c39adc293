/*
 * Implements stateless helpers; what persists is the onboarding marker in PlayerPrefs and the
 * counter each predicate subscription holds.
 */
#include "core/Core.h"

#include <algorithm>
#include <memory>

#include "core/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameSystem {

engine::Observable<std::int64_t> Core::TimerEvent(float seconds) {
    return engine::rx::Timer(seconds);
}

engine::Observable<std::int64_t> Core::OnUpdatePredicateEvent(std::function<bool()> predicate) {
    return engine::Observable<std::int64_t>(
        [predicate = std::move(predicate)](engine::Observer<std::int64_t> observer) {
            // Created inside the subscribe function, so each subscriber counts from 0. It is
            // shared because the callback outlives this call.
            auto updates = std::make_shared<std::int64_t>(0);
            return engine::rx::EveryUpdate().Subscribe([observer, predicate, updates](auto) {
                // The count advances even when the predicate fails: with false, false, true the
                // first value sent is 2.
                const std::int64_t count = (*updates)++;
                if (predicate()) {
                    observer.Next(count);
                }
            });
        });
}

void Core::CompleteOb() {
    engine::PlayerPrefs::SetInt(Strings::Prefs::OBDone, 1);
}

bool Core::HasParameter(const engine::Animator* animator, std::string_view paramName) {
    if (!animator) {
        return false;
    }
    const auto& parameters = animator->Parameters();
    return std::any_of(parameters.begin(), parameters.end(),
                       [paramName](const auto& parameter) { return parameter.name == paramName; });
}

std::string Core::Filter2PowNumberText(int num) {
    std::string text = std::to_string(num);
    // Digits are cut, not rounded, so 1999 gives "1k". Exactly 1000 and anything below, negatives
    // included, stay as they are.
    if (num > 1000) {
        text.resize(text.size() - 3);
        text += "k";
    }
    return text;
}

std::vector<engine::Vector3> Core::DrawReflectionPattern(engine::Vector3 position,
                                                         engine::Vector3 direction,
                                                         int reflectionsRemaining,
                                                         float maxDistance, int layerMask) {
    std::vector<engine::Vector3> positions = {position};
    // Unit length makes direction * budget below exactly as long as the distance left.
    direction = direction.Normalized();
    float budget = maxDistance;
    for (int segments = 0; budget > 0.0f && segments < reflectionsRemaining; ++segments) {
        engine::Vector3 next;
        engine::RaycastHit hit;
        // A hit uses up only the distance to it: with a budget of 10, a hit at 4 leaves 6 for the
        // reflected ray. With no segments allowed, only the start position is returned.
        if (engine::Physics::Raycast(position, direction, hit, budget, layerMask)) {
            next = hit.point;
            direction = engine::Vector3::Reflect(direction, hit.normal);
        } else {
            // A miss spends the whole remaining budget, which makes this the last segment.
            next = position + direction * budget;
        }
        budget -= engine::Vector3::Distance(position, next);
        positions.push_back(next);
        position = next;
    }
    return positions;
}

}  // namespace GameSystem
