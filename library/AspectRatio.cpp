/*
 * Keeps one table of screen shape classes and their names, which ToString searches.
 */
#include "library/AspectRatio.h"

#include <algorithm>

namespace VarnLibrary {

const std::vector<std::pair<std::string, AspectRatio>>& AspectRatioNames() {
    // Built on the first call and kept from then on, so the returned reference stays valid. A new
    // enumerator needs an entry here as well.
    static const std::vector<std::pair<std::string, AspectRatio>> names{
        {"_19_5x9", AspectRatio::_19_5x9}, {"_16x9", AspectRatio::_16x9},
        {"_5x3", AspectRatio::_5x3},       {"_16x10", AspectRatio::_16x10},
        {"_3x2", AspectRatio::_3x2},       {"_4x3", AspectRatio::_4x3},
    };
    return names;
}

std::string ToString(AspectRatio ratio) {
    const auto& names = AspectRatioNames();
    const auto named =
        std::ranges::find(names, ratio, &std::pair<std::string, AspectRatio>::second);
    // A value without an entry is printed as its number, so 7 gives "7".
    return named == names.end() ? std::to_string(static_cast<int>(ratio)) : named->first;
}

}  // namespace VarnLibrary
