#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace frontend {

// Where the interface font was looked for and what was found.
struct FontSearch {
    std::optional<std::filesystem::path> found;
    std::vector<std::filesystem::path> tried;

    // Why no font was found and how to get one, for the log.
    std::string Problem() const;
};

// The font texts are drawn with: the file named by $FROSTLINE_FONT when it is set (and only
// that one), else DejaVu Sans Bold or DejaVu Sans from the fonts-dejavu-core package.
FontSearch LocateFont();
// The same search over a given list of candidates, first found wins.
FontSearch LocateFont(const std::vector<std::filesystem::path>& candidates);

}  // namespace frontend
