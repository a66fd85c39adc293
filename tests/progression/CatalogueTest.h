#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "game/RegisterGame.h"
#include "tests/core/GameTest.h"
#include "tests/engine/assets/ContentFolder.h"

namespace game::testing {

// A fresh game with the game's types registered and a content folder of its own, so each test
// authors the catalogue it needs as content does.
class CatalogueTest : public GameTest {
  protected:
    CatalogueTest() { RegisterGame(world); }

    // Writes the config asset under Configs/<name> and loads it.
    template <class Config>
    std::shared_ptr<Config> Author(const std::string& name, std::string_view json) {
        content.Write("Resources/Configs/" + name + ".json", json);
        return engine::Resources::Load<Config>("Configs/" + name);
    }

    std::int32_t Stored(const std::string& key) const { return store->GetInt(key, -1); }

    engine::test::ContentFolder content;
};

}  // namespace game::testing
