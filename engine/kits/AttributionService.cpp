/*
 * Forwards events to the world's AnalyticsLog once Start has accepted a configuration. config_
 * doubles as the started flag, and nothing here resets it.
 */
#include "engine/kits/AttributionService.h"

#include <fmt/format.h>

#include "engine/kits/AnalyticsLog.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {

AttributionService::AttributionService(World& world) : log_(world.Service<AnalyticsLog>()) {}

bool AttributionService::Start(const AttributionConfig& config) {
    if (config_) {
        Log::Warning("Attribution: already started; the new configuration is ignored");
        return false;
    }
    // A refused start leaves config_ empty, so a later call with a token can still succeed.
    if (config.appToken.empty()) {
        Log::Error("Attribution: no app token; the service stays off");
        return false;
    }
    config_ = config;
    return true;
}

void AttributionService::TrackEvent(const AttributionEvent& event) {
    // Checked before the token, so an event without one is reported here as too early until the
    // service starts.
    if (!config_) {
        Log::Error(fmt::format("Attribution: event '{}' tracked before the start; dropped",
                               event.Token()));
        return;
    }
    if (event.Token().empty()) {
        Log::Error("Attribution: event without a token; dropped");
        return;
    }
    log_.Append(kServiceName, event.Token(), event.CallbackParameters());
}

}  // namespace engine
