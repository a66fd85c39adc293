#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/kits/EventParameters.h"

namespace engine {

class AnalyticsLog;
class KitSettings;
class MainThreadDispatcher;
class World;

// Stand-in for the social SDK of one world. Initialisation needs the app id of the settings
// file and completes in the next frame; events go to the world's AnalyticsLog.
class SocialSdk {
  public:
    static constexpr std::string_view kServiceName = "social";
    static constexpr std::string_view kActivateAppEvent = "activate_app";

    explicit SocialSdk(World& world);

    bool IsInitialized() const { return initialized_; }
    // The callback runs in the next frame, after IsInitialized has its answer; a repeated call
    // while initialising only adds its callback.
    void Initialize(std::function<void()> onInitialized = {});
    // Lets the next initialisations fail, as with a bad app id.
    void SetFailsToInitialize(bool fails) { failsToInitialize_ = fails; }

    void ActivateApp();
    // Dropped, with an error, before initialisation.
    void LogAppEvent(std::string_view name, const EventParameters& parameters = {});

  private:
    void Complete();

    KitSettings& settings_;
    MainThreadDispatcher& dispatcher_;
    AnalyticsLog& log_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool failsToInitialize_ = false;
    std::vector<std::function<void()>> pendingCallbacks_;
};

}  // namespace engine
