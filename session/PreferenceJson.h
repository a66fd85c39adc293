#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/storage/PreferenceStore.h"

namespace session {

// A save's values as a JSON object, one member per key holding its kind and value:
// {"LevelsCleared": {"int": 3}, "PlayerName": {"text": "Zoë"}, "SkinUnlockProgress":
// {"float": 0.25}}. A float is written as the exact double of its 32 bits, so it reads back
// bit for bit.
nlohmann::ordered_json PreferencesToJson(const engine::PreferenceMap& values);

// The values of such an object; std::invalid_argument naming the key and what is wrong with it.
engine::PreferenceMap PreferencesFromJson(const nlohmann::ordered_json& object);

}  // namespace session
