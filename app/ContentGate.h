#pragma once

#include <filesystem>
#include <vector>

#include "validation/ContentValidator.h"

namespace frostline {

// The checks of the frostline command: the validator's own, and the window's key map.
std::vector<validation::ContentRule> CommandRules();

// Validates the content folder a command is about to run (assetsDir, or the game's default)
// and, when it has findings or cannot be read, logs each one as an error and says on stderr
// why the game does not start. Whether the game may run.
bool ContentCanRun(const std::string& assetsDir);

// The folder a command works on: assetsDir, or the one the game would use.
std::filesystem::path ContentRoot(const std::string& assetsDir);

}  // namespace frostline
