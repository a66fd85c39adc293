#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace engine {

// The game's entry to the preference store: static calls routed to the store of the current
// World (its WorldPreferenceStore; std::logic_error without a world). A world without an
// installed store uses a MemoryPreferenceStore of its own, so nothing outlives it; the app
// installs the file store at start-up.
//
// Changes return false when the store could not save them: the error, naming the key and the
// file, is logged, and the change still holds for the rest of the session.
class PlayerPrefs {
  public:
    PlayerPrefs() = delete;

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool SetInt(std::string_view key, std::int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();

    // Nothing to do: every write is already stored when its setter returns.
    static void Save() {}

    // Routes the current world's calls to store; nullptr returns to a fresh memory store.
    static void SetStore(std::shared_ptr<PreferenceStore> store);
    static std::shared_ptr<PreferenceStore> Store();
};

}  // namespace engine
