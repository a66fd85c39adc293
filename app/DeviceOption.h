#pragma once

#include <string>

namespace CLI {
class App;
}

namespace frostline {

// `--device WxH,MB`: run as an Android phone with that screen and memory, so the quality rules
// can be tried on a desktop. Without it the world takes this machine's own facts.
void AddDeviceOption(CLI::App& command, std::string& device);
// Gives the current world its device facts; call before the scene loads.
void ApplyDevice(const std::string& device);

}  // namespace frostline
