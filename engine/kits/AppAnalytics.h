#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/kits/AnalyticsParameter.h"
#include "engine/kits/DependencyCheck.h"

namespace engine {

class AnalyticsLog;
class KitSettings;
class MainThreadDispatcher;
class World;

// Stand-in for the app analytics service of one world. Its dependency check runs on a worker
// thread, as on a phone, and reports Available only when the settings file has the service's
// app id and key. Everything else is for the world's thread: logging from another thread fails
// like any other logging failure.
class AppAnalytics {
  public:
    static constexpr std::string_view kServiceName = "app_analytics";

    explicit AppAnalytics(World& world);
    // Waits for the checks still running.
    ~AppAnalytics();
    AppAnalytics(const AppAnalytics&) = delete;
    AppAnalytics& operator=(const AppAnalytics&) = delete;

    DependencyCheck CheckAndFixDependenciesAsync();
    // Blocks until the workers of the checks started so far have finished; what they handed to
    // the main thread still waits for the next frame.
    void WaitForChecks();
    // What the next checks report when the settings are complete, and how long they take.
    void SetDependencyStatus(DependencyStatus status) { status_ = status; }
    void SetCheckDuration(std::chrono::milliseconds duration) { checkDuration_ = duration; }

    // The default app instance is created on first request.
    bool HasDefaultInstance() const { return hasDefaultInstance_; }
    void CreateDefaultInstance() { hasDefaultInstance_ = true; }

    // Throws std::runtime_error without the default instance, off the world's thread, or
    // when set to fail.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
    void SetFailsToLog(bool fails) { failsToLog_ = fails; }

  private:
    KitSettings& settings_;
    MainThreadDispatcher& dispatcher_;
    AnalyticsLog& log_;
    std::thread::id worldThread_ = std::this_thread::get_id();
    DependencyStatus status_ = DependencyStatus::Available;
    std::chrono::milliseconds checkDuration_{0};
    bool hasDefaultInstance_ = false;
    bool failsToLog_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
