#pragma once

#include <string>

namespace CLI {
class App;
}

namespace frostline {

struct PrefsOptions {
    std::string action;
    std::string key;
    std::string value;
    std::string dataDir;
};

// `frostline prefs get|set|delete KEY [VALUE]` and `frostline prefs list`: reads and edits the
// player's saved data. Only the game's own keys, with the kinds and values the game stores;
// reading never changes the save.
void AddPrefsCommand(CLI::App& app, PrefsOptions& options);
// 0 when done, 1 when get finds no stored value, 2 on an error (written to stderr).
int Prefs(const PrefsOptions& options);

}  // namespace frostline
