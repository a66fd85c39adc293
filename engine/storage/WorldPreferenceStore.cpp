/*
 * Creates the memory store lazily, on a Get that finds none; later calls share it until Install
 * replaces it.
 */
#include "engine/storage/WorldPreferenceStore.h"

#include "engine/storage/MemoryPreferenceStore.h"

namespace engine {

const std::shared_ptr<PreferenceStore>& WorldPreferenceStore::Get() {
    if (!store_) {
        store_ = std::make_shared<MemoryPreferenceStore>();
    }
    return store_;
}

void WorldPreferenceStore::Install(std::shared_ptr<PreferenceStore> store) {
    store_ = std::move(store);
}

}  // namespace engine
