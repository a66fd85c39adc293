// Feeds arbitrary bytes to the content loader, as a resource (template or config asset) and as
// a scene, inside a copy of the shipped content pack so that the names an input uses resolve to
// real assets. The engine's types are registered (they use every kind of field); the game's are
// not, so content naming them fails as unknown types. Every input must end in a loaded asset or
// a clear AssetError; a crash, a sanitizer report, a timeout or running out of memory is a bug.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFolders.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "tests/engine/storage/TempDirectory.h"

namespace {

constexpr std::string_view kInputName = "Fuzz/Input";

// A copy of the content pack (AssetFolders::DefaultRoot()) with the current input written into
// its resources folder.
class FuzzContent {
  public:
    FuzzContent() {
        std::filesystem::copy(engine::AssetFolders::DefaultRoot(), folder_.Path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(folder_ / "Resources" / "Fuzz");
    }

    const std::filesystem::path& Root() const { return folder_.Path(); }
    std::filesystem::path InputFile() const {
        return folder_ / "Resources" / (std::string(kInputName) + ".json");
    }
    void Write(const std::uint8_t* data, std::size_t size) const {
        std::ofstream(InputFile(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

  private:
    engine::test::TempDirectory folder_;
};

// libFuzzer calls in through free functions, so the folder that outlives the inputs is a static.
const FuzzContent& Content() {
    static const FuzzContent content;
    return content;
}

// A failure must say what went wrong.
void CheckError(std::string_view error) {
    if (error.empty()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzContent& content = Content();
    content.Write(data, size);

    // A fresh world per input: nothing cached from the one before.
    engine::World world;
    engine::TypeRegistry& registry = world.Service<engine::TypeRegistry>();
    engine::RegisterEngineTypes(registry);
    engine::AssetFolders::SetRoot(content.Root());
    engine::ResourceCache& cache = world.Service<engine::ResourceCache>();

    const engine::LoadResult<engine::Asset> asset = cache.Load(
        std::string(kInputName), typeid(engine::Asset), [](const engine::Asset&) { return true; });
    if (!asset) {
        CheckError(asset.error);
    }
    try {
        engine::AssetReader(registry, cache).ReadScene(content.InputFile());
    } catch (const engine::AssetError& error) {
        CheckError(error.what());
    }
    return 0;
}
