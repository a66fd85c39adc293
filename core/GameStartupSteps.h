#pragma once

#include <functional>

// The parts of the boot order that belong to subsystems outside core: each fills its step
// when it registers with the world (World::Service), and GameManager runs it at its place.
// An empty step is skipped.
struct GameStartupSteps {
    // Creation step, last, after the wallet: Init of the scene's leaderboard.
    std::function<void()> initLeaderboard;
    // First frame, first: ConfigureSkins on the SkinsConfig, then ConfigureTricks on the
    // TricksConfig.
    std::function<void()> configureCatalogues;
};
