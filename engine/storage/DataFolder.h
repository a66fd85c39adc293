#pragma once

#include <filesystem>

namespace engine {

// The user's data folder, where the preference store and other per-user files live.
class DataFolder {
  public:
    DataFolder() = delete;

    // The current world's folder (its override, else DefaultPath()), created if missing.
    // Throws std::runtime_error naming the folder when it cannot be created.
    static std::filesystem::path Path();

    // Overrides the folder for the current world, e.g. from a settings file or a command-line
    // option; an empty path goes back to the default.
    static void SetPath(std::filesystem::path path);

    // $FROSTLINE_DATA_DIR if set, else $XDG_DATA_HOME/frostline, else
    // $HOME/.local/share/frostline. Empty variables count as unset and, as XDG asks, so does
    // a relative XDG_DATA_HOME. Throws std::runtime_error when none of them is usable.
    static std::filesystem::path DefaultPath();
};

}  // namespace engine
