#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/MemoryPreferenceStore.h"

namespace engine {
namespace {

thread_local std::shared_ptr<PreferenceStore> currentStore;

const std::shared_ptr<PreferenceStore>& Current() {
    if (!currentStore) {
        currentStore = std::make_shared<MemoryPreferenceStore>();
    }
    return currentStore;
}

}  // namespace

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Current()->GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Current()->GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current()->GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    Current()->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Current()->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Current()->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current()->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Current()->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    Current()->DeleteAll();
}

void PlayerPrefs::SetStore(std::shared_ptr<PreferenceStore> store) {
    currentStore = std::move(store);
}

std::shared_ptr<PreferenceStore> PlayerPrefs::Store() {
    return Current();
}

}  // namespace engine
