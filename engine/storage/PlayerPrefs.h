#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace engine {

// The game's entry to the preference store: static calls routed to the current thread's
// store. Until SetStore is called, a thread uses a MemoryPreferenceStore of its own, created
// on first use, so nothing is kept after the thread ends; the app installs the file store at
// start-up.
class PlayerPrefs {
  public:
    PlayerPrefs() = delete;

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Nothing to do: every write is already stored when its setter returns.
    static void Save() {}

    // Routes the current thread's calls to store; nullptr returns to a fresh memory store.
    static void SetStore(std::shared_ptr<PreferenceStore> store);
    static std::shared_ptr<PreferenceStore> Store();
};

}  // namespace engine
