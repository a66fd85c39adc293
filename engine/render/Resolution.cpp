/*
 * Builds the one-line text of a display mode with fmt.
 */
#include "engine/render/Resolution.h"

#include <fmt/format.h>

namespace engine {

std::string Resolution::ToString() const {
    return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

}  // namespace engine
