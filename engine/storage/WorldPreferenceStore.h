#pragma once

#include <memory>

#include "engine/storage/PreferenceStore.h"

namespace engine {

// The preference store of one world, the one PlayerPrefs uses while that world is current.
// Until a store is installed the world keeps a MemoryPreferenceStore of its own, so a new world
// is a new, empty save and nothing outlives it.
class WorldPreferenceStore {
  public:
    const std::shared_ptr<PreferenceStore>& Get();
    // nullptr goes back to a fresh memory store.
    void Install(std::shared_ptr<PreferenceStore> store);

  private:
    std::shared_ptr<PreferenceStore> store_;
};

}  // namespace engine
