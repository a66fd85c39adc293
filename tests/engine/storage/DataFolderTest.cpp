/*
 * Tests for where the data folder is placed and when it is created. The default location comes
 * from environment variables, which ScopedEnvironment replaces for the length of a scope, while an
 * override set with SetPath belongs to one World. The environment is shared by the whole process,
 * so a second thread sees the replaced variables but not the first world's override.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/storage/DataFolder.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The order is a contract: the values given to ScopedEnvironment, and those saved in it, are
// matched to these names by index.
constexpr const char* kVariables[] = {"FROSTLINE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Sets the data folder variables for the test and restores them afterwards; nullopt unsets.
class ScopedEnvironment {
  public:
    // Needs one value for each name in kVariables, as the index into values is not checked.
    explicit ScopedEnvironment(const std::vector<std::optional<std::string>>& values) {
        for (std::size_t index = 0; index < std::size(kVariables); ++index) {
            const char* previous = std::getenv(kVariables[index]);
            // The text is copied at once, because the pointer from getenv may stop being valid
            // when the variable is changed.
            saved_.push_back(previous ? std::optional<std::string>(previous) : std::nullopt);
            Set(kVariables[index], values[index]);
        }
    }
    ~ScopedEnvironment() {
        for (std::size_t index = 0; index < std::size(kVariables); ++index) {
            Set(kVariables[index], saved_[index]);
        }
    }

  private:
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            // The 1 makes setenv replace a value that is already there.
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::vector<std::optional<std::string>> saved_;
};

TEST(DataFolderTest, DefaultPathFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> dataDir, xdgDataHome, home;
        fs::path expected;
    };
    // The first variable is used as it stands, while the other two get a frostline folder added
    // below them. In the last row the XDG path is relative, so it is passed over and HOME decides.
    const std::vector<Case> cases = {
        {"/data/frost", "/xdg", "/home/ada", "/data/frost"},
        {std::nullopt, "/xdg", "/home/ada", "/xdg/frostline"},
        {"", "/xdg", "/home/ada", "/xdg/frostline"},
        {std::nullopt, std::nullopt, "/home/ada", "/home/ada/.local/share/frostline"},
        {std::nullopt, "relative/xdg", "/home/ada", "/home/ada/.local/share/frostline"},
    };
    for (const auto& [dataDir, xdgDataHome, home, expected] : cases) {
        // Built anew for each row and undone at the end of it, so no row sees the variables of
        // another.
        ScopedEnvironment environment({dataDir, xdgDataHome, home});
        EXPECT_EQ(DataFolder::DefaultPath(), expected);
    }
    // With none of the three set there is nowhere to put the folder, and the lookup throws.
    ScopedEnvironment nothing({std::nullopt, std::nullopt, std::nullopt});
    EXPECT_THROW(DataFolder::DefaultPath(), std::runtime_error);
}

TEST(DataFolderTest, PathCreatesTheWorldsFolderOnDemand) {
    World world;
    test::TempDirectory temp;
    ScopedEnvironment environment({(temp / "default").string(), std::nullopt, std::nullopt});
    // Two missing levels, so Path has to create the parent folder as well.
    const fs::path overridden = temp / "override" / "nested";
    DataFolder::SetPath(overridden);

    EXPECT_EQ(DataFolder::Path(), overridden);
    EXPECT_TRUE(fs::is_directory(overridden));
    fs::path otherWorldsFolder;
    // The other thread makes its own World, which has no override and falls back to the default.
    // The join comes before otherWorldsFolder is read.
    std::thread([&] {
        World other;
        otherWorldsFolder = DataFolder::Path();
    }).join();
    EXPECT_EQ(otherWorldsFolder, temp / "default");
    EXPECT_TRUE(fs::is_directory(temp / "default"));

    // An empty path removes the override, and the same world returns to the default.
    DataFolder::SetPath({});
    EXPECT_EQ(DataFolder::Path(), temp / "default");
}

}  // namespace
}  // namespace engine
