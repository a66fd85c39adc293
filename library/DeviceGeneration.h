#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VarnLibrary {

// The generations of iOS devices, in release order; the Unknown values are devices newer than
// this list.
enum class DeviceGeneration : std::int32_t {
    Unknown = 0,
    iPhone = 1,
    iPhone3G = 2,
    iPhone3GS = 3,
    iPodTouch1Gen = 4,
    iPodTouch2Gen = 5,
    iPodTouch3Gen = 6,
    iPad1Gen = 7,
    iPhone4 = 8,
    iPodTouch4Gen = 9,
    iPad2Gen = 10,
    iPhone4S = 11,
    iPad3Gen = 12,
    iPhone5 = 13,
    iPodTouch5Gen = 14,
    iPadMini1Gen = 15,
    iPad4Gen = 16,
    iPhone5C = 17,
    iPhone5S = 18,
    iPadAir1 = 19,
    iPadMini2Gen = 20,
    iPhone6 = 21,
    iPhone6Plus = 22,
    iPadMini3Gen = 23,
    iPadAir2 = 24,
    iPhone6S = 25,
    iPhone6SPlus = 26,
    iPadPro1Gen = 27,
    iPadMini4Gen = 28,
    iPhoneSE1Gen = 29,
    iPadPro10Inch1Gen = 30,
    iPhone7 = 31,
    iPhone7Plus = 32,
    iPodTouch6Gen = 33,
    iPad5Gen = 34,
    iPadPro2Gen = 35,
    iPadPro10Inch2Gen = 36,
    iPhone8 = 37,
    iPhone8Plus = 38,
    iPhoneX = 39,
    iPhoneXS = 40,
    iPhoneXSMax = 41,
    iPhoneXR = 42,
    iPadPro11Inch = 43,
    iPadPro3Gen = 44,
    iPad6Gen = 45,
    iPhoneUnknown = 10001,
    iPadUnknown = 10002,
    iPodTouchUnknown = 10003,
};

// Every generation with its name, for content to write it by.
const std::vector<std::pair<std::string, DeviceGeneration>>& DeviceGenerationNames();

}  // namespace VarnLibrary
