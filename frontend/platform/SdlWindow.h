#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "frontend/platform/PngFile.h"

struct SDL_Window;

namespace frontend {

struct WindowOptions {
    // Window coordinates; portrait like a phone by default.
    glm::ivec2 size{540, 960};
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Frostline";
};

// The desktop window with its OpenGL 3.3 core context, current on this thread while it lives.
// Owns the window toolkit's video subsystem, so one window is open at a time.
class SdlWindow {
  public:
    // The open window, or null with the reason in `problem` (no display, no OpenGL 3.3, no
    // way to load OpenGL's functions), worded for the player.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& problem);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // In window coordinates, the space of pointer events.
    glm::ivec2 Size() const;
    // In pixels of the framebuffer.
    glm::ivec2 DrawableSize() const;
    bool Fullscreen() const;
    void SetFullscreen(bool fullscreen);
    float Dpi() const;
    int RefreshRate() const;
    // "Mesa ... llvmpipe", for the frame-time overlay and the logs.
    const std::string& RendererName() const { return renderer_; }

    void Present();
    // The frame drawn so far (before Present).
    Image ReadPixels() const;

  private:
    SdlWindow(SDL_Window* window, void* context);

    SDL_Window* window_;
    void* context_;
    std::string renderer_;
};

}  // namespace frontend
