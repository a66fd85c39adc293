#pragma once

#include <string>

namespace VarnLibrary {

// One row of the attribution service's event table: an event name and its token per platform.
struct AttributionEvents {
    std::string name;
    std::string iosToken;
    std::string androidToken;
};

}  // namespace VarnLibrary
