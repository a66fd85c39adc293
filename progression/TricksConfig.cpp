/*
 * Looks up tricks by position and changes their stored state in bulk. The methods are const
 * because a trick's progress lives in the preference store, not in the catalogue.
 */
#include "progression/TricksConfig.h"

#include <array>

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"

void TricksConfig::Describe(engine::TypeDescription<TricksConfig>& type) {
    type.Field("availableTricks", &TricksConfig::availableTricks);
}

const TrickData* TricksConfig::GetTrick(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return &availableTricks[static_cast<std::size_t>(index)];
}

// Makes one pass over the list and unlocks the first trick of each move type. With the types Jump,
// Jump, Spin, Down it unlocks entries 0, 2 and 3 and skips entry 1.
void TricksConfig::ConfigureTricks() const {
    constexpr std::array kMoveTypes = {AnimType::Spin, AnimType::Jump, AnimType::Down};
    std::array<bool, kMoveTypes.size()> unlocked{};
    std::size_t remaining = kMoveTypes.size();
    for (const TrickData& trick : availableTricks) {
        for (std::size_t i = 0; i < kMoveTypes.size(); ++i) {
            if (trick.type == kMoveTypes[i] && !unlocked[i]) {
                trick.Unlock();
                unlocked[i] = true;
                --remaining;
            }
        }
        // Once each move type has its trick, the rest of the list needs no look and there is
        // nothing to report.
        if (remaining == 0) {
            return;
        }
    }
    for (std::size_t i = 0; i < kMoveTypes.size(); ++i) {
        if (!unlocked[i]) {
            engine::Log::Error(fmt::format("TricksConfig '{}': availableTricks holds no {} trick; "
                                           "that move plays no trick",
                                           Name(), ToString(kMoveTypes[i])),
                               Name());
        }
    }
}

void TricksConfig::UnlockTricks() const {
    for (const TrickData& trick : availableTricks) {
        trick.Unlock();
    }
}

// Unlocked tricks are written down to available too, since there is no check as in
// SkinsConfig::AllSkinsAvailable.
void TricksConfig::AllTricksAvailable() const {
    for (const TrickData& trick : availableTricks) {
        trick.SetAvailable();
    }
}
