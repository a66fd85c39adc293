#pragma once

#include <string>

namespace CLI {
class App;
}

namespace frostline {

struct ValidateOptions {
    // Empty: the content folder the game would use.
    std::string assetsDir;
    bool json = false;
};

// `frostline validate`: checks a content folder without running the game and lists what is
// wrong, file by file. Exit 0 when clean, 1 on findings, 2 when the folder cannot be read.
void AddValidateCommand(CLI::App& app, ValidateOptions& options);
int Validate(const ValidateOptions& options);

}  // namespace frostline
