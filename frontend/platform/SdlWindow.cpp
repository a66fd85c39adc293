/*
 * Brings up SDL, a window and an OpenGL 3.3 core context, and tears them down in reverse. Open
 * does the fallible work step by step, and each failure undoes what was already created before
 * returning null with a message. The constructor therefore receives a finished window and a
 * current context, and the destructor releases both. The remaining methods query or change that
 * window, and ReadPixels copies the back buffer before Present swaps it.
 */
#include "frontend/platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <glm/common.hpp>

#include "frontend/gl/Gl.h"

namespace frontend {
namespace {

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Which of the toolkit's video drivers can show a window here; empty when none can. The
// toolkit would otherwise fall back to drawing into memory, a window no one sees.
std::string DisplayDrivers() {
#if defined(__linux__)
    // An explicit choice of driver wins over the detection below.
    if (IsSet("SDL_VIDEODRIVER")) {
        return std::getenv("SDL_VIDEODRIVER");
    }
    std::string drivers;
    if (IsSet("DISPLAY")) {
        drivers = "x11";
    }
    // With both variables set the result is "x11,wayland", a list tried in order, so X11 comes
    // first.
    if (IsSet("WAYLAND_DISPLAY")) {
        drivers += drivers.empty() ? "wayland" : ",wayland";
    }
    return drivers;
#else
    // Elsewhere the text just has to be non-empty to pass the check in Open; it is not handed to
    // SDL.
    return "default";
#endif
}

// Shuts SDL down and passes the message through. Callers build the message, SDL_GetError()
// included, as the argument, so the error text is copied before the shutdown can clear it.
std::string Failed(std::string problem) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    return problem;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& problem) {
    const std::string drivers = DisplayDrivers();
    if (drivers.empty()) {
        problem = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
#if defined(__linux__)
    // Hints are read during SDL_Init and window creation, so they have to be set before either.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
#endif
    // Touches and the mouse are one pointer, so neither may stand in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        problem = Failed(std::string("the display cannot be opened (") + SDL_GetError() + ")");
        return nullptr;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Reached when SDL_VIDEODRIVER itself names one of these, since DisplayDrivers passes that
    // value on unchecked.
    if (driver == "offscreen" || driver == "dummy") {
        problem = Failed("no display to open a window on (only the '" + std::string(driver) +
                         "' video driver is available)");
        return nullptr;
    }

    // Attributes apply to windows and contexts created afterwards, so they must precede
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.size.x, options.size.y, flags);
    if (!window) {
        problem = Failed(std::string("the window cannot be created (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The SDL error is read before the window is destroyed, which could replace it.
        problem = "OpenGL 3.3 (core profile) is not available on this display (" +
                  std::string(SDL_GetError()) + ")";
        SDL_DestroyWindow(window);
        problem = Failed(problem);
        return nullptr;
    }
    // Lets GLEW load entry points that a core context does not list in the old extension string.
    glewExperimental = GL_TRUE;
    const GLenum loaded = glewInit();
    // Looking up the entry points can leave a stale error behind on core profiles.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint major = 0;
    GLint minor = 0;
    if (loaded == GLEW_OK) {
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
    }
    // The version is compared as one number: 3.2 gives 32 and is refused, 4.1 gives 41 and passes.
    // After a failed load both parts are still 0, and the message names GLEW instead.
    if (loaded != GLEW_OK || major * 10 + minor < 33) {
        problem = loaded != GLEW_OK
                      ? std::string("OpenGL's functions cannot be loaded (GLEW: ") +
                            reinterpret_cast<const char*>(glewGetErrorString(loaded)) + ")"
                      : "OpenGL 3.3 is not available (the display offers " + std::to_string(major) +
                            "." + std::to_string(minor) + ")";
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        problem = Failed(problem);
        return nullptr;
    }
    // When plain vsync is refused, -1 asks for adaptive sync; if that fails too, the window opens
    // all the same.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        SDL_GL_SetSwapInterval(-1);
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

// Needs the context current and the GL functions loaded, as Open leaves them; glGetString may
// return null, shown as "?".
SdlWindow::SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    renderer_ = std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
}

// The context goes before the window it was made for, and SDL itself last.
SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

glm::ivec2 SdlWindow::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // Kept at 1 or more in each direction, so callers can divide by it and ReadPixels has a buffer
    // to read into.
    return glm::max(size, glm::ivec2(1));
}

bool SdlWindow::Fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

float SdlWindow::Dpi() const {
    float dpi = 96.0f;
    // A negative display index means the lookup failed, and display 0 is asked instead; 96 stands
    // in when no usable value comes back.
    SDL_GetDisplayDPI(std::max(SDL_GetWindowDisplayIndex(window_), 0), &dpi, nullptr, nullptr);
    return dpi > 0.0f ? dpi : 96.0f;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

Image SdlWindow::ReadPixels() const {
    const glm::ivec2 size = DrawableSize();
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(size.y));
    // Reads the window's own framebuffer, whatever was bound before. The read binding and pack
    // alignment are left changed for later GL code.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows must be packed to match rowBytes: at an alignment of 8, a row of 3 pixels (12 bytes)
    // would be padded to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Image image{size, std::vector<std::uint8_t>(bottomUp.size())};
    for (int row = 0; row < size.y; ++row) {
        // OpenGL returns the bottom row first and Image wants the top one first: with a height of
        // 3, row 0 comes from source row 2 and row 2 from source row 0.
        std::copy_n(bottomUp.data() + rowBytes * static_cast<std::size_t>(size.y - 1 - row),
                    rowBytes, image.rgba.data() + rowBytes * static_cast<std::size_t>(row));
    }
    return image;
}

}  // namespace frontend
