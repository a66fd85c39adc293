/*
 * Starts up through a posted step and lets events into the log only after a successful start.
 * Calls to Initialize while one is pending share a single Complete and just add their callbacks.
 */
#include "engine/kits/SocialSdk.h"

#include <fmt/format.h>

#include "engine/kits/AnalyticsLog.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/MainThreadDispatcher.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {

SocialSdk::SocialSdk(World& world)
    : settings_(world.Service<KitSettings>()),
      dispatcher_(world.Service<MainThreadDispatcher>()),
      log_(world.Service<AnalyticsLog>()) {}

void SocialSdk::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) {
        pendingCallbacks_.push_back(std::move(onInitialized));
    }
    if (!initializing_) {
        initializing_ = true;
        dispatcher_.Post([this] { Complete(); });
    }
}

void SocialSdk::Complete() {
    // Cleared before the callbacks run, so one that calls Initialize again gets a new attempt.
    initializing_ = false;
    if (settings_.Social().appId.empty()) {
        Log::Error(fmt::format("Social SDK: no app id; set social/appId in '{}'",
                               settings_.Source().string()));
    } else {
        // Once on, it stays on: a later attempt that is set to fail does not undo an earlier
        // success.
        initialized_ = initialized_ || !failsToInitialize_;
    }
    // Swapped out first, because a callback that calls Initialize would otherwise grow the vector
    // during the loop. Callbacks run after a failure too and are told no result.
    for (auto& callback : std::exchange(pendingCallbacks_, {})) {
        callback();
    }
}

void SocialSdk::ActivateApp() {
    LogAppEvent(kActivateAppEvent);
}

void SocialSdk::LogAppEvent(std::string_view name, const EventParameters& parameters) {
    if (!initialized_) {
        Log::Error(
            fmt::format("Social SDK: event '{}' logged before initialisation; dropped", name));
        return;
    }
    log_.Append(kServiceName, name, parameters);
}

}  // namespace engine
