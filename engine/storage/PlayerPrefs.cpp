/*
 * Forwards each static call to the store of the world that is current at that moment; no store is
 * cached here, so switching worlds redirects the next call. Reads go straight through, while
 * changes to preferences pass through Saved, which turns a StoreError into a log entry and false.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/storage/StoreError.h"
#include "engine/storage/WorldPreferenceStore.h"

namespace engine {
namespace {

// Get creates a memory store when none is installed, so there is an object to dereference. The
// world's service owns it: use the reference within one call and don't keep it across SetStore.
PreferenceStore& Current() {
    return *World::Current().Service<WorldPreferenceStore>().Get();
}

// Runs one change of the current store; false, logged, when it was not saved.
template <class Change>
bool Saved(Change change) {
    try {
        change(Current());
        // Reached only when the change did not throw. Exceptions other than StoreError, such as
        // the std::logic_error for a missing world, pass on to the caller.
        return true;
    } catch (const StoreError& error) {
        Log::Error(error.what());
        return false;
    }
}

}  // namespace

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Current().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    return Saved([&](PreferenceStore& store) { store.SetInt(key, value); });
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    return Saved([&](PreferenceStore& store) { store.SetFloat(key, value); });
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Saved([&](PreferenceStore& store) { store.SetString(key, value); });
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current().HasKey(key);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    return Saved([&](PreferenceStore& store) { store.DeleteKey(key); });
}

bool PlayerPrefs::DeleteAll() {
    return Saved([](PreferenceStore& store) { store.DeleteAll(); });
}

void PlayerPrefs::SetStore(std::shared_ptr<PreferenceStore> store) {
    World::Current().Service<WorldPreferenceStore>().Install(std::move(store));
}

// The returned pointer shares ownership, so the store stays alive for its holder even after
// SetStore installs another.
std::shared_ptr<PreferenceStore> PlayerPrefs::Store() {
    return World::Current().Service<WorldPreferenceStore>().Get();
}

}  // namespace engine
