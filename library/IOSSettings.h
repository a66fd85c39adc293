#pragma once

#include <cstdint>
#include <vector>

#include "library/DeviceGeneration.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// The graphics quality level and resolution for one generation of iOS device.
struct IOSSettings {
    DeviceGeneration generation = DeviceGeneration::Unknown;
    std::int32_t quality = 5;
    bool halfRes = false;

    static void Describe(engine::TypeDescription<IOSSettings>& type);
};

// One row per known generation: the older and smaller devices render at a lower quality level
// and at half resolution.
std::vector<IOSSettings> DefaultIosSettings();

}  // namespace VarnLibrary
