#pragma once

#include <string>

#include "app/GameSetup.h"

namespace CLI {
class App;
}

namespace frostline {

struct PrefsOptions {
    std::string action;
    std::string key;
    std::string value;
    std::string kind = "int";
    SetupOptions setup;
};

// `frostline prefs get|set|delete KEY [VALUE]`: reads and edits the player's saved data.
void AddPrefsCommand(CLI::App& app, PrefsOptions& options);
int Prefs(const PrefsOptions& options);

}  // namespace frostline
