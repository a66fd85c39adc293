/*
 * Gates design events behind a one-way switch: Initialize turns it on once both keys in the
 * settings are non-empty, and NewDesignEvent appends to the shared log only while it is on.
 */
#include "engine/kits/GameAnalytics.h"

#include <fmt/format.h>

#include "engine/kits/AnalyticsLog.h"
#include "engine/kits/KitSettings.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {

GameAnalytics::GameAnalytics(World& world)
    : settings_(world.Service<KitSettings>()), log_(world.Service<AnalyticsLog>()) {}

void GameAnalytics::Initialize() {
    // This read may trigger the load of the default file, so trouble with the file is logged
    // before the missing keys are.
    const GameAnalyticsSettings& settings = settings_.GameAnalytics();
    if (settings.gameKey.empty() || settings.secretKey.empty()) {
        Log::Error(
            fmt::format("Game analytics: set gameAnalytics/gameKey and "
                        "gameAnalytics/secretKey in '{}'; the service stays off",
                        settings_.Source().string()));
        // The failure is not recorded, so a later call can succeed once settings with both keys
        // are loaded.
        return;
    }
    initialized_ = true;
}

void GameAnalytics::NewDesignEvent(std::string_view name, const EventParameters& parameters) {
    if (!initialized_) {
        Log::Error(
            fmt::format("Game analytics: design event '{}' before initialisation; dropped", name));
        return;
    }
    log_.Append(kServiceName, name, parameters);
}

}  // namespace engine
