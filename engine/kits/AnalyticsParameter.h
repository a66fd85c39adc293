#pragma once

#include <string>

namespace engine {

// A named text parameter of the app analytics service.
struct AnalyticsParameter {
    std::string name;
    std::string value;
};

}  // namespace engine
