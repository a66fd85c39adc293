#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/AssetFolders.h"
#include "tests/engine/storage/TempDirectory.h"

namespace game::testing {

// The content folder of a test: the shipped assets, with a fixture folder of tests/fixtures
// laid over them (its files replace or add to the shipped ones), so fixture stages use the
// shipped skaters, obstacles and props. Needs a current world, whose content folder it is.
class ContentOverlay {
  public:
    explicit ContentOverlay(const std::string& fixture) {
        namespace fs = std::filesystem;
        const fs::path shipped = engine::AssetFolders::DefaultRoot();
        const fs::path overlay = shipped.parent_path() / "tests" / "fixtures" / fixture;
        constexpr auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(shipped, folder_.Path(), options);
        fs::copy(overlay, folder_.Path(), options);
        engine::AssetFolders::SetRoot(folder_.Path());
    }
    ~ContentOverlay() { engine::AssetFolders::SetRoot({}); }
    ContentOverlay(const ContentOverlay&) = delete;
    ContentOverlay& operator=(const ContentOverlay&) = delete;

  private:
    engine::test::TempDirectory folder_;
};

}  // namespace game::testing
