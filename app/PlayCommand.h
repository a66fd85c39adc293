#pragma once

#include <string>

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
    // Frames to play; 0 plays until the window is closed (headless: kHeadlessFrames).
    int frames = 0;
    // A PNG of the last frame.
    std::string screenshot;
    bool judgeAtInputTime = false;
    SetupOptions setup;
};

// Frames a headless play runs when no count is given: ten seconds of game.
inline constexpr int kHeadlessFrames = 600;

// `frostline play`: the game in a window when a display with OpenGL 3.3 is there, otherwise
// (or with --headless) a headless run of the same scene, after one line saying why.
void AddPlayCommand(CLI::App& app, PlayOptions& options);
int Play(const PlayOptions& options);
// The headless run, the path bots and level play will grow on.
int PlayHeadless(const PlayOptions& options);

}  // namespace frostline
