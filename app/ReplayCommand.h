#pragma once

#include <string>

namespace CLI {
class App;
}

namespace frostline {

struct ReplayOptions {
    std::string record;
    std::string trace;
    std::string assetsDir;
    bool json = false;
};

// `frostline replay FILE [--trace OUT]`: plays a session recorded by `frostline play --record`
// again, on a copy of the save it began on (nothing is written to any save), and prints its
// levels. 0 when it played as recorded, 1 when it went another way, 2 when the record cannot
// be read, was made with other content, or an output cannot be written.
void AddReplayCommand(CLI::App& app, ReplayOptions& options);
int Replay(const ReplayOptions& options);

}  // namespace frostline
