/*
 * Stores a trick's state in PlayerPrefs and, on unlock, also adds its animator trigger to the list
 * PrefsManager keeps for the trick's move type. The two records are separate: the state answers
 * the menu's questions, the list holds what can be played.
 */
#include "progression/TrickData.h"

#include <algorithm>
#include <vector>

#include "core/PrefsManager.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"

using GameSystem::PrefsManager;

namespace {

constexpr std::int32_t kAvailable = 1;
constexpr std::int32_t kUnlocked = 2;

}  // namespace

void TrickData::Describe(engine::TypeDescription<TrickData>& type) {
    type.Field("name", &TrickData::name)
        .Field("unlockedIcon", &TrickData::unlockedIcon)
        .Field("lockedIcon", &TrickData::lockedIcon)
        .Field("price", &TrickData::price)
        .Field("type", &TrickData::type)
        .Field("animatorTrigger", &TrickData::animatorTrigger);
}

bool TrickData::IsAvailable() const {
    return engine::PlayerPrefs::GetInt(StateKey()) > 0;
}

bool TrickData::IsUnlocked() const {
    return engine::PlayerPrefs::GetInt(StateKey()) == kUnlocked;
}

// Replaces an unlocked 2 with 1 as well, but leaves the trigger list alone.
void TrickData::SetAvailable() const {
    engine::PlayerPrefs::SetInt(StateKey(), kAvailable);
}

void TrickData::Unlock() const {
    engine::PlayerPrefs::SetInt(StateKey(), kUnlocked);
    if (animatorTrigger.empty()) {
        engine::Log::Error("Tried to unlock trick: " + name + " but no animator trigger is set");
        return;
    }
    // The list is read, extended and written back whole. The search keeps a trigger from being
    // added twice, which matters because ConfigureTricks unlocks the same tricks again at every
    // start.
    std::vector<std::string> triggers = PrefsManager::GetAvailableAnims(type);
    if (std::find(triggers.begin(), triggers.end(), animatorTrigger) == triggers.end()) {
        triggers.push_back(animatorTrigger);
    }
    PrefsManager::SetAvailableAnims(type, triggers);
}

std::string TrickData::StateKey() const {
    return "Trick_" + animatorTrigger;
}
