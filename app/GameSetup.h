#pragma once

#include <string>

namespace CLI {
class App;
}

namespace engine {
class World;
}

namespace frostline {

// Where a run keeps its content and its player data.
struct SetupOptions {
    std::string assetsDir;
    std::string dataDir;
    bool memoryStore = false;
};

void AddSetupOptions(CLI::App& command, SetupOptions& options);
// --data-dir, the folder of the player's saved data. An empty folder name is refused rather
// than read as "the default", which would quietly edit the real save.
void AddDataDirOption(CLI::App& command, std::string& dataDir);

// Makes a world ready to run the game: content folder, registered types, scene files and the
// preference store. Throws std::runtime_error with a clear message when the store cannot open.
void PrepareWorld(engine::World& world, const SetupOptions& options);

}  // namespace frostline
