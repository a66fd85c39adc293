/*
 * Holds one constant table that pairs the text form of each DeviceGeneration value with the value
 * itself. Callers get a reference to the shared table and search it in either direction, since it
 * has no lookup of its own.
 */
#include "library/DeviceGeneration.h"

namespace VarnLibrary {

// A generation added to the enum needs its own row here too, because nothing derives the rows from
// the enum.
const std::vector<std::pair<std::string, DeviceGeneration>>& DeviceGenerationNames() {
    using G = DeviceGeneration;
    // Built on the first call and kept until the program ends, so references handed out stay
    // valid. Rows follow the enum's order, but a row's position is not its value at the end:
    // iPad6Gen is row 45 with value 45, while iPhoneUnknown is row 46 with value 10001.
    static const std::vector<std::pair<std::string, DeviceGeneration>> names{
        {"Unknown", G::Unknown},
        {"iPhone", G::iPhone},
        {"iPhone3G", G::iPhone3G},
        {"iPhone3GS", G::iPhone3GS},
        {"iPodTouch1Gen", G::iPodTouch1Gen},
        {"iPodTouch2Gen", G::iPodTouch2Gen},
        {"iPodTouch3Gen", G::iPodTouch3Gen},
        {"iPad1Gen", G::iPad1Gen},
        {"iPhone4", G::iPhone4},
        {"iPodTouch4Gen", G::iPodTouch4Gen},
        {"iPad2Gen", G::iPad2Gen},
        {"iPhone4S", G::iPhone4S},
        {"iPad3Gen", G::iPad3Gen},
        {"iPhone5", G::iPhone5},
        {"iPodTouch5Gen", G::iPodTouch5Gen},
        {"iPadMini1Gen", G::iPadMini1Gen},
        {"iPad4Gen", G::iPad4Gen},
        {"iPhone5C", G::iPhone5C},
        {"iPhone5S", G::iPhone5S},
        {"iPadAir1", G::iPadAir1},
        {"iPadMini2Gen", G::iPadMini2Gen},
        {"iPhone6", G::iPhone6},
        {"iPhone6Plus", G::iPhone6Plus},
        {"iPadMini3Gen", G::iPadMini3Gen},
        {"iPadAir2", G::iPadAir2},
        {"iPhone6S", G::iPhone6S},
        {"iPhone6SPlus", G::iPhone6SPlus},
        {"iPadPro1Gen", G::iPadPro1Gen},
        {"iPadMini4Gen", G::iPadMini4Gen},
        {"iPhoneSE1Gen", G::iPhoneSE1Gen},
        {"iPadPro10Inch1Gen", G::iPadPro10Inch1Gen},
        {"iPhone7", G::iPhone7},
        {"iPhone7Plus", G::iPhone7Plus},
        {"iPodTouch6Gen", G::iPodTouch6Gen},
        {"iPad5Gen", G::iPad5Gen},
        {"iPadPro2Gen", G::iPadPro2Gen},
        {"iPadPro10Inch2Gen", G::iPadPro10Inch2Gen},
        {"iPhone8", G::iPhone8},
        {"iPhone8Plus", G::iPhone8Plus},
        {"iPhoneX", G::iPhoneX},
        {"iPhoneXS", G::iPhoneXS},
        {"iPhoneXSMax", G::iPhoneXSMax},
        {"iPhoneXR", G::iPhoneXR},
        {"iPadPro11Inch", G::iPadPro11Inch},
        {"iPadPro3Gen", G::iPadPro3Gen},
        {"iPad6Gen", G::iPad6Gen},
        {"iPhoneUnknown", G::iPhoneUnknown},
        {"iPadUnknown", G::iPadUnknown},
        {"iPodTouchUnknown", G::iPodTouchUnknown},
    };
    // Returned by reference, so a call copies none of the strings.
    return names;
}

}  // namespace VarnLibrary
