#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "engine/loop/World.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace game::testing {

// Each test gets its own world with an empty preference store it can inspect, and a fresh bus.
class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        engine::PlayerPrefs::SetStore(store);
        GameEvents::Init();
    }
    ~GameTest() override { GameEvents::Dispose(); }

    static constexpr float kFrame = 1.0f / 60.0f;

    std::shared_ptr<engine::MemoryPreferenceStore> store =
        std::make_shared<engine::MemoryPreferenceStore>();
    engine::World world;
};

// The types of every record published while it lives, in order.
class PublishedRecords {
  public:
    PublishedRecords()
        : id_(GameEvents::PublishedEvent().Add(
              [this](std::type_index type) { types_.push_back(type); })) {}
    ~PublishedRecords() { GameEvents::PublishedEvent().Remove(id_); }
    PublishedRecords(const PublishedRecords&) = delete;
    PublishedRecords& operator=(const PublishedRecords&) = delete;

    const std::vector<std::type_index>& Types() const { return types_; }
    void Clear() { types_.clear(); }

  private:
    MulticastEvent<std::type_index>::HandlerId id_;
    std::vector<std::type_index> types_;
};

template <class... Records>
std::vector<std::type_index> TypesOf() {
    return {std::type_index(typeid(Records))...};
}

}  // namespace game::testing
