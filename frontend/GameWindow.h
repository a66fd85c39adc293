#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "frontend/input/FrameStepper.h"
#include "frontend/input/KeyBindings.h"
#include "frontend/platform/PngFile.h"
#include "frontend/platform/WindowEvents.h"

namespace engine {
class World;
}

namespace frontend {

class FrameRenderer;
class SdlWindow;

struct GameWindowOptions {
    // Grade presses from the input event's time instead of the frame that handles it.
    bool judgeAtInputTime = false;
    // Seconds of game per frame for repeatable runs (tests, screenshots); 0 runs on the clock.
    float fixedFrameTime = 0.0f;
};

// How the last frames went, smoothed, in milliseconds.
struct FrameStats {
    double frameMs = 0.0;
    double simulationMs = 0.0;
    double renderMs = 0.0;
    int drawCalls = 0;
    float renderScale = 1.0f;
    glm::ivec2 sceneSize{0};
};

// Plays a world in a window: each frame takes the window's events into the world's input (the
// pointer through the event system, keys through their bindings to button presses), steps the
// world by the time that passed, draws it and presents it. The world's physics keeps its own
// fixed step whatever the display's rate. Adverts take the pointer while they show.
class GameWindow {
  public:
    // The world must have its InputState already, so input runs first in its frames. Throws
    // std::runtime_error when the renderer cannot start.
    GameWindow(SdlWindow& window, engine::World& world, GameWindowOptions options,
               KeyBindings bindings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // One frame; false once the player has closed the window.
    bool Frame();
    // Draws the world as it stands and saves the picture as PNG.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& problem);
    // The picture of the world as it stands, without presenting it.
    Image Capture();

    // Window coordinates (from the top-left) of a screen point (from the bottom-left).
    glm::vec2 ScreenToWindow(glm::vec2 screenPoint) const;

  private:
    void TakeEvents(std::vector<TimedInput>& inputs);
    void TakePointer(const WindowEvent& event, std::vector<TimedInput>& inputs);
    void TakeKey(const WindowEvent& event, std::vector<TimedInput>& inputs);
    glm::vec2 WindowToScreen(glm::vec2 windowPoint) const;
    glm::vec2 ScreenSize() const;
    void FitScreenToWindow();
    std::vector<std::string> StatsLines() const;
    void Draw();

    SdlWindow& window_;
    engine::World& world_;
    GameWindowOptions options_;
    KeyBindings bindings_;
    std::unique_ptr<FrameRenderer> renderer_;
    WindowEventQueue events_;
    FrameStepper stepper_;
    FrameStats stats_;
    double clock_ = 0.0;
    bool closed_ = false;
    // The frame-time overlay, switched by F3.
    bool showStats_ = false;
    // A pointer press that began on an advert stays with the advert until it is released.
    bool pointerOnAdvert_ = false;
};

}  // namespace frontend
