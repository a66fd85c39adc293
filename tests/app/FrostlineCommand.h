#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace frostline::test {

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the frostline command as a player's shell would, with $FROSTLINE_DATA_DIR set to
// defaultDataDir so that no run can touch the real save.
CommandResult RunFrostline(const std::vector<std::string>& arguments,
                           const std::filesystem::path& defaultDataDir);

}  // namespace frostline::test
