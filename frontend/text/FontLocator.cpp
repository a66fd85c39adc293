/*
 * Picks the first candidate path that is a regular file and keeps a list of the paths it tried,
 * from which the failure message is built.
 */
#include "frontend/text/FontLocator.h"

#include <cstdlib>
#include <system_error>

namespace frontend {

std::string FontSearch::Problem() const {
    std::string places;
    for (const std::filesystem::path& path : tried) {
        places += (places.empty() ? "" : ", ") + path.string();
    }
    return "no font for the interface's texts (looked for " + places +
           "); install the fonts-dejavu-core package (scripts/setup) or set FROSTLINE_FONT to a "
           "TrueType file; texts are drawn as grey bars until then";
}

FontSearch LocateFont() {
    // A variable set to an empty string counts as unset, so the default paths are used.
    if (const char* chosen = std::getenv("FROSTLINE_FONT"); chosen && *chosen) {
        return LocateFont({chosen});
    }
    return LocateFont({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
}

FontSearch LocateFont(const std::vector<std::filesystem::path>& candidates) {
    FontSearch search;
    for (const std::filesystem::path& candidate : candidates) {
        // Recorded before the check, so a found font is also the last entry of tried.
        search.tried.push_back(candidate);
        // With an error code the check returns false on failure instead of throwing, so an
        // unreadable path is passed over like a missing one.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            search.found = candidate;
            break;
        }
    }
    return search;
}

}  // namespace frontend
