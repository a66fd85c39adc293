/*
 * Runs dependency checks on worker threads and passes valid events to the world's AnalyticsLog.
 * Each check gets its status on the calling thread, then a worker sleeps for the set duration and
 * completes it. Workers stay in workers_ until WaitForChecks joins them.
 */
#include "engine/kits/AppAnalytics.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/kits/AnalyticsLog.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/MainThreadDispatcher.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {

AppAnalytics::AppAnalytics(World& world)
    : settings_(world.Service<KitSettings>()),
      dispatcher_(world.Service<MainThreadDispatcher>()),
      log_(world.Service<AnalyticsLog>()) {}

AppAnalytics::~AppAnalytics() {
    // A std::thread destroyed while still joinable ends the program, so the workers are joined
    // first.
    WaitForChecks();
}

void AppAnalytics::WaitForChecks() {
    for (auto& worker : workers_) {
        worker.join();
    }
    workers_.clear();
}

DependencyCheck AppAnalytics::CheckAndFixDependenciesAsync() {
    DependencyCheck check(dispatcher_.Queue());
    const AppAnalyticsSettings& settings = settings_.AppAnalytics();
    DependencyStatus status = status_;
    // Incomplete settings override the status from SetDependencyStatus; the check still completes
    // through a worker.
    if (settings.appId.empty() || settings.apiKey.empty()) {
        Log::Error(
            fmt::format("App analytics: set appAnalytics/appId and appAnalytics/apiKey in "
                        "'{}'; the service is unavailable",
                        settings_.Source().string()));
        status = DependencyStatus::UnavailableInvalid;
    }
    // Captures copies and not this, so the worker reads no members and later setter calls affect
    // only later checks.
    workers_.emplace_back([check, status, duration = checkDuration_] {
        std::this_thread::sleep_for(duration);
        check.Complete(status);
    });
    return check;
}

void AppAnalytics::LogEvent(std::string_view name,
                            const std::vector<AnalyticsParameter>& parameters) {
    // worldThread_ is the thread that constructed this object. It is tested first, so the flags
    // below are read only on that thread.
    if (std::this_thread::get_id() != worldThread_) {
        throw std::runtime_error(
            fmt::format("App analytics: event '{}' logged off the main thread", name));
    }
    if (!hasDefaultInstance_) {
        throw std::runtime_error(fmt::format(
            "App analytics: event '{}' logged before the default instance exists", name));
    }
    if (failsToLog_) {
        throw std::runtime_error(fmt::format("App analytics: logging event '{}' failed", name));
    }
    EventParameters recorded;
    for (const auto& parameter : parameters) {
        recorded.Set(parameter.name, parameter.value);
    }
    log_.Append(kServiceName, name, recorded);
}

}  // namespace engine
