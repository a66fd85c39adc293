/*
 * Keeps preferences in one in-memory map: reads hand out pointers into it, a write replaces the
 * whole entry, kind included, and deleting an absent key changes nothing.
 */
#include "engine/storage/MemoryPreferenceStore.h"

namespace engine {

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
}

void MemoryPreferenceStore::Write(std::string_view key, PreferenceValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace engine
