/*
 * Builds the default table that pairs device generations with a quality level and a
 * half-resolution flag, and names the row's fields for the type description. The table is written
 * as groups that share one pair of settings and is then flattened, one row per listed generation,
 * in group order.
 */
#include "library/IOSSettings.h"

#include <initializer_list>

#include "engine/assets/TypeRegistry.h"

namespace VarnLibrary {

void IOSSettings::Describe(engine::TypeDescription<IOSSettings>& type) {
    type.Field("generation", &IOSSettings::generation)
        .Field("quality", &IOSSettings::quality)
        .Field("halfRes", &IOSSettings::halfRes);
}

std::vector<IOSSettings> DefaultIosSettings() {
    using G = DeviceGeneration;
    struct Group {
        std::int32_t quality;
        bool halfRes;
        std::initializer_list<G> generations;
    };
    // List a generation in one group only: nothing below merges repeats, so a second entry would
    // add a second row.
    const Group groups[] = {
        {0,
         true,
         {G::iPad1Gen, G::iPad2Gen, G::iPad3Gen, G::iPhone, G::iPhone3G, G::iPhone3GS, G::iPhone4,
          G::iPhone4S, G::iPodTouch1Gen, G::iPodTouch2Gen, G::iPodTouch3Gen, G::iPodTouch4Gen,
          G::iPodTouch5Gen}},
        {1, true, {G::iPad4Gen, G::iPadMini1Gen, G::iPhone5, G::iPhone5C, G::iPodTouch6Gen}},
        {2, false, {G::iPadPro1Gen, G::iPhone5S}},
        {5, true, {G::iPadAir1, G::iPadMini2Gen, G::iPadMini3Gen}},
        {5,
         false,
         {G::iPad5Gen, G::iPadAir2, G::iPadMini4Gen, G::iPadPro2Gen, G::iPadPro3Gen, G::iPhone6,
          G::iPhone6Plus, G::iPhone6S, G::iPhone6SPlus, G::iPhone7, G::iPhone7Plus, G::iPhone8,
          G::iPhone8Plus, G::iPhoneX, G::iPhoneXS, G::iPhoneXSMax, G::iPhoneXR}},
    };
    std::vector<IOSSettings> settings;
    for (const Group& group : groups) {
        for (const G generation : group.generations) {
            // The braces fill the members in declaration order, so iPhone5S becomes {iPhone5S, 2,
            // false}.
            settings.push_back({generation, group.quality, group.halfRes});
        }
    }
    return settings;
}

}  // namespace VarnLibrary
