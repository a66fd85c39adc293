/*
 * Runs the start-up step that configures the skin and trick catalogues and checks what it leaves
 * in the stored preferences and the list of available animations. Boot puts the given configs into
 * a library, initialises it and then calls the step registered in the world's services, so the
 * step finds its catalogues there.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/ConfigLibrary.h"
#include "core/GameStartupSteps.h"
#include "core/PrefsManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "progression/SkinsConfig.h"
#include "progression/TricksConfig.h"
#include "tests/progression/CatalogueTest.h"

namespace game::testing {
namespace {

class CatalogueStartupTest : public CatalogueTest {
  protected:
    void Boot(ConfigLibrary::ConfigList configs) {
        auto* library = engine::GameObject::Create("Configs")->AddComponent<ConfigLibrary>();
        library->SetMainConfigs(std::move(configs));
        library->Init();
        const std::function<void()>& step = world.Service<GameStartupSteps>().configureCatalogues;
        // Calling an empty std::function would throw. The assertion returns only from Boot, not
        // from the test that called it.
        ASSERT_TRUE(step) << "registering the catalogues fills the start-up step";
        step();
    }
};

TEST_F(CatalogueStartupTest, ConfiguresSkinsThenTricksFromTheLibrary) {
    auto skins = Author<SkinsConfig>("Skins", R"({"type": "SkinsConfig", "fields": {
        "availableCharacters": [{"name": "Aurora", "availableSkins": [{}]}]}})");
    auto tricks = Author<TricksConfig>("Tricks", R"({"type": "TricksConfig", "fields": {
        "availableTricks": [{"name": "Scratch", "type": "Spin", "animatorTrigger": "S"}]}})");
    Boot({skins, tricks});

    EXPECT_EQ(Stored("Skin_Aurora_0"), 2);
    // The list holds the animator trigger "S", not the trick's name "Scratch".
    EXPECT_EQ(GameSystem::PrefsManager::GetAvailableAnims(AnimType::Spin),
              std::vector<std::string>{"S"});
}

TEST_F(CatalogueStartupTest, MissingCataloguesAreReportedAndStartUpGoesOn) {
    // Must exist before Boot, since both messages are logged while the step runs. Seeing the
    // second one shows that missing skins do not stop the step before the tricks.
    engine::ScopedLogCapture log;
    Boot({});
    EXPECT_TRUE(log.Contains("Start-up: no SkinsConfig in the ConfigLibrary; no skin is unlocked"));
    EXPECT_TRUE(
        log.Contains("Start-up: no TricksConfig in the ConfigLibrary; no trick is unlocked"));
}

}  // namespace
}  // namespace game::testing
