#pragma once

#include <string_view>

#include "engine/kits/EventParameters.h"

namespace engine {

class AnalyticsLog;
class KitSettings;
class World;

// Stand-in for the game analytics service of one world. Initialisation needs the game key and
// secret key of the settings file; design events go to the world's AnalyticsLog.
class GameAnalytics {
  public:
    static constexpr std::string_view kServiceName = "game_analytics";

    explicit GameAnalytics(World& world);

    // Logs an error and stays uninitialised when a key is missing.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    // Dropped, with an error, before initialisation.
    void NewDesignEvent(std::string_view name, const EventParameters& parameters = {});

  private:
    KitSettings& settings_;
    AnalyticsLog& log_;
    bool initialized_ = false;
};

}  // namespace engine
