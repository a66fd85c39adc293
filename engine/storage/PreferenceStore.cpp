/*
 * Builds the typed reads on the backend's Find. An absent key and a key of another kind both end
 * as a null pointer and so give the default; nothing is converted: after SetInt("a", 3),
 * GetFloat("a", 1.5f) returns 1.5.
 */
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

template <typename Kind>
const Kind* FindKind(const PreferenceValue* value) {
    return value ? std::get_if<Kind>(value) : nullptr;
}

}  // namespace

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = FindKind<std::int32_t>(Find(key));
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = FindKind<float>(Find(key));
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = FindKind<std::string>(Find(key));
    return value ? *value : std::string(defaultValue);
}

}  // namespace engine
