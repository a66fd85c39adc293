#include "app/GameSetup.h"

#include <CLI/CLI.hpp>

#include "core/RegisterGameTypes.h"
#include "engine/assets/AssetFolders.h"
#include "engine/assets/RegisterEngineTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/kits/AnalyticsLog.h"
#include "engine/loop/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "services/SDKInitializer.h"

namespace frostline {

void AddSetupOptions(CLI::App& command, SetupOptions& options) {
    command
        .add_option("--assets", options.assetsDir, "Content folder (holds Resources/ and Scenes/)")
        ->check(CLI::ExistingDirectory);
    command.add_option("--data-dir", options.dataDir, "Folder of the player's saved data");
    command.add_flag("--memory-store", options.memoryStore,
                     "Keep preferences in memory only (nothing is written)");
}

void PrepareWorld(engine::World& world, const SetupOptions& options) {
    if (!options.assetsDir.empty()) {
        engine::AssetFolders::SetRoot(options.assetsDir);
    }
    if (!options.dataDir.empty()) {
        engine::DataFolder::SetPath(options.dataDir);
    }
    engine::TypeRegistry& registry = world.Service<engine::TypeRegistry>();
    engine::RegisterEngineTypes(registry);
    RegisterGameTypes(registry);
    engine::SceneFiles::Install(world);
    VarnLibrary::SDKInitializer::EventsSubscription();

    if (options.memoryStore) {
        engine::PlayerPrefs::SetStore(std::make_shared<engine::MemoryPreferenceStore>());
        world.Service<engine::AnalyticsLog>().KeepInMemoryOnly();
    } else {
        engine::PlayerPrefs::SetStore(
            engine::SqlitePreferenceStore::Open(engine::SqlitePreferenceStore::DefaultFile()));
    }
}

}  // namespace frostline
