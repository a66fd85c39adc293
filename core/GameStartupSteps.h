#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/Objects.h"

// The parts of the boot order that belong to subsystems above core: the game's assembly fills
// them in the world (World::Service) before the scene loads, and GameManager runs each at its
// place. An empty step is skipped.
struct GameStartupSteps {
    // Creation step, after the config library: Init of the scene's UI controller manager.
    std::function<void()> initUIControllers;
    // Creation step, last, after the wallet: Init of the scene's leaderboard.
    std::function<void()> initLeaderboard;
    // First frame, first: ConfigureSkins on the SkinsConfig, then ConfigureTricks on the
    // TricksConfig.
    std::function<void()> configureCatalogues;
};

// Initialises the scene's manager of type Manager, or logs that the scene has none.
template <class Manager>
void InitSceneManager(std::string_view name) {
    if (Manager* manager = engine::FindObjectOfType<Manager>()) {
        manager->Init();
    } else {
        engine::Log::Error(fmt::format("GameManager: the scene has no {}", name), "GameManager");
    }
}
