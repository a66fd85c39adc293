/*
 * Turns the options for content and player data into a world that can run the game. PrepareWorld
 * sets the folders first, then installs the game, then picks the store, so the later steps find
 * the chosen folders in place.
 */
#include "app/GameSetup.h"

#include <CLI/CLI.hpp>

#include "engine/assets/AssetFolders.h"
#include "engine/kits/AnalyticsLog.h"
#include "engine/loop/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/storage/WorldPreferenceStore.h"
#include "session/GameWorld.h"

namespace frostline {

void AddSetupOptions(CLI::App& command, SetupOptions& options) {
    command
        .add_option("--assets", options.assetsDir, "Content folder (holds Resources/ and Scenes/)")
        ->check(CLI::ExistingDirectory);
    AddDataDirOption(command, options.dataDir);
    command.add_flag("--memory-store", options.memoryStore,
                     "Keep preferences in memory only (nothing is written)");
}

void AddDataDirOption(CLI::App& command, std::string& dataDir) {
    // A CLI11 check returns the error text, and an empty string means the value is accepted.
    const CLI::Validator notEmpty(
        [](const std::string& folder) {
            return folder.empty() ? std::string("the folder name is empty") : std::string();
        },
        "FOLDER");
    command.add_option("--data-dir", dataDir, "Folder of the player's saved data")->check(notEmpty);
}

void PrepareWorld(engine::World& world, const SetupOptions& options) {
    // An empty option leaves the folder as it was, so the default stays in force.
    if (!options.assetsDir.empty()) {
        engine::AssetFolders::SetRoot(options.assetsDir);
    }
    if (!options.dataDir.empty()) {
        engine::DataFolder::SetPath(options.dataDir);
    }
    session::InstallGame(world);

    // A world keeps a memory store until a file store is installed; a run that keeps nothing
    // writes no analytics either.
    if (options.memoryStore) {
        world.Service<engine::AnalyticsLog>().KeepInMemoryOnly();
    } else {
        // The file is the default one of the data folder, which is why SetPath has to come before
        // this. A failure to open is thrown to the caller with the game already installed in the
        // world.
        world.Service<engine::WorldPreferenceStore>().Install(
            engine::SqlitePreferenceStore::Open(engine::SqlitePreferenceStore::DefaultFile()));
    }
}

}  // namespace frostline
