#include "library/DynamicResourcesItem.h"

#include <algorithm>
#include <string_view>

namespace VarnLibrary {

namespace {

constexpr std::string_view kResourcesFolder = "Resources";

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Where the last path component begins.
std::size_t LastComponentStart(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// The path without the extension of its last component.
std::string_view WithoutExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos || dot < LastComponentStart(path) ? path
                                                                           : path.substr(0, dot);
}

// The part after the last whole "Resources" folder, or the path itself without one.
std::string_view BelowResourcesFolder(std::string_view path) {
    for (std::size_t at = path.rfind(kResourcesFolder); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : path.rfind(kResourcesFolder, at - 1)) {
        const std::size_t end = at + kResourcesFolder.size();
        const bool wholeName =
            (at == 0 || IsSeparator(path[at - 1])) && end < path.size() && IsSeparator(path[end]);
        if (wholeName) {
            return path.substr(end + 1);
        }
    }
    return path;
}

}  // namespace

std::string DynamicResourcesItem::Name() const {
    const std::string_view file = std::string_view(path).substr(LastComponentStart(path));
    return std::string(WithoutExtension(file));
}

std::string DynamicResourcesItem::LoadName() const {
    std::string name(WithoutExtension(BelowResourcesFolder(path)));
    // The resources folder names resources with forward slashes on every platform.
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

}  // namespace VarnLibrary
