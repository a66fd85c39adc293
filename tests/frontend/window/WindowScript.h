#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace frontend {
class SdlWindow;
}

namespace frontend::testing {

// Where a script's screenshots go: every capture to `screens`, and the captures marked
// "docs" also to `docs` when that is set (when the README's pictures are being refreshed).
struct CaptureFolders {
    std::filesystem::path screens;
    std::filesystem::path docs;
};

// Plays one entry of the screen list in the window: a fresh world on a scene, the steps of the
// entry (frames, clicks and keys through the window's own event queue, waits, checks of what
// is active and of the colours on screen, captures), failing the current test at the first
// step that does not hold. The format is described in docs/frontend.md.
void RunWindowScript(SdlWindow& window, const nlohmann::json& script,
                     const CaptureFolders& folders);

}  // namespace frontend::testing
