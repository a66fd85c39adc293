#pragma once

#include <optional>
#include <string_view>

#include "engine/kits/AttributionConfig.h"
#include "engine/kits/AttributionEvent.h"

namespace engine {

class AnalyticsLog;
class World;

// Stand-in for the attribution service of one world. It starts once, with an app token;
// tracked events go to the world's AnalyticsLog under their token.
class AttributionService {
  public:
    static constexpr std::string_view kServiceName = "attribution";

    explicit AttributionService(World& world);

    // False (after logging why) without an app token or when already started.
    bool Start(const AttributionConfig& config);
    bool IsStarted() const { return config_.has_value(); }
    // The configuration it was started with; null before.
    const AttributionConfig* Config() const { return config_ ? &*config_ : nullptr; }

    // Dropped, with an error, before the start or without a token.
    void TrackEvent(const AttributionEvent& event);

  private:
    AnalyticsLog& log_;
    std::optional<AttributionConfig> config_;
};

}  // namespace engine
