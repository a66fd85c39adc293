#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace frostline {

struct PrefsOptions {
    std::string action;
    std::string key;
    // set: the value after the key, or one given with its kind.
    std::optional<std::string> value;
    std::optional<std::string> intValue;
    std::optional<std::string> floatValue;
    std::optional<std::string> stringValue;
    // export and import: the JSON file, "-" for stdout or stdin.
    std::string file = "-";
    // reset: the player really means to wipe the save.
    bool yes = false;
    std::string dataDir;
};

// `frostline prefs list|get|set|delete|reset|export|import`: reads and edits the player's saved
// data. Only the game's own keys, with the kinds and values the game stores; reading never
// changes the save, and a refused command leaves it as it was.
void AddPrefsCommand(CLI::App& app, PrefsOptions& options);
// 0 when done, 1 when get finds no stored value, 2 on an error (written to stderr).
int Prefs(const PrefsOptions& options);

}  // namespace frostline
