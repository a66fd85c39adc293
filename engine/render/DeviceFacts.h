#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// What a device reports about its display and memory, the facts its graphics quality is chosen
// by. The defaults are the phone a new world starts as.
struct DeviceFacts {
    int screenWidth = 1080;
    int screenHeight = 1920;
    int memoryMegabytes = 4096;

    // The machine this runs on: the total memory from <procRoot>/meminfo and the preferred mode
    // of the first connected display under <sysRoot>/class/drm, in connector name order. Facts
    // that cannot be read keep their defaults.
    static DeviceFacts OfThisMachine(const std::filesystem::path& procRoot = "/proc",
                                     const std::filesystem::path& sysRoot = "/sys");
    // "WxH,MB" (e.g. "1080x1920,2000"); nullopt unless both sizes are at least 1 pixel and the
    // memory is not negative.
    static std::optional<DeviceFacts> Parse(std::string_view text);

    // The current world's screen takes this size, full screen, and SystemInfo reports this
    // memory.
    void Apply() const;
};

}  // namespace engine
