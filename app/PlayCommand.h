#pragma once

#include <string>

#include "app/BotPlay.h"
#include "app/GameSetup.h"

namespace CLI {
class App;
}

namespace frostline {

struct PlayOptions {
    bool fullscreen = false;
    // Window size in window coordinates, "WxH".
    std::string size = "540x960";
    bool headless = false;
    bool noVsync = false;
    // Frames to play in the window; 0 plays until it is closed.
    int frames = 0;
    // A PNG of the last frame.
    std::string screenshot;
    bool judgeAtInputTime = false;
    SetupOptions setup;
    BotPlayOptions bot;
    // An option of bot play was given: play headless.
    bool botAsked = false;
};

// `frostline play`: the game in a window when a display with OpenGL 3.3 is there; otherwise,
// after one line saying why, or with --headless or any option of bot play, a bot plays it
// headless.
void AddPlayCommand(CLI::App& app, PlayOptions& options);
int Play(const PlayOptions& options);

}  // namespace frostline
