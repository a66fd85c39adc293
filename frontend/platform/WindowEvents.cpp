/*
 * Translates SDL's event queue into WindowEvent values and, the other way, puts synthetic input
 * into that queue. Poll drains what is waiting, merges the left mouse button and one finger into a
 * single pointer, and moves time stamps onto Now()'s clock. PushPointer, PushFinger and PushKey
 * build raw SDL events, so a later Poll filters and converts them like real ones. EngineKey is a
 * separate step that maps the key names Poll reports to engine keys.
 */
#include "frontend/platform/WindowEvents.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <utility>

#include "engine/log/Log.h"

namespace frontend {
namespace {

glm::vec2 FingerPosition(const SDL_TouchFingerEvent& finger) {
    // Fingers come in fractions of the window; the game's window is the one drawn in.
    int width = 0;
    int height = 0;
    SDL_Window* window = SDL_GetWindowFromID(finger.windowID);
    // An event whose window id matches no window, such as one from PushFinger, takes the size of
    // the window whose GL context is current. With neither, the size stays 0 and the position is
    // the origin.
    if (SDL_Window* drawn = window ? window : SDL_GL_GetCurrentWindow()) {
        SDL_GetWindowSize(drawn, &width, &height);
    }
    return {finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)};
}

bool SameName(std::string_view a, std::string_view b) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::vector<WindowEvent> WindowEventQueue::Poll() {
    // Event stamps are milliseconds of the toolkit's tick clock: moved onto Now()'s clock.
    const double offset = Now() - static_cast<double>(SDL_GetTicks64()) / 1000.0;
    const auto when = [offset](Uint32 timestamp) {
        return static_cast<double>(timestamp) / 1000.0 + offset;
    };
    std::vector<WindowEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        WindowEvent out;
        out.time = when(event.common.timestamp);
        switch (event.type) {
            case SDL_QUIT:
                out.kind = WindowEvent::Kind::Quit;
                break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED is sent for resizes by the player and by the program alike, so the
                // other window events can be dropped. Each continue in this switch moves on to the
                // next SDL event without adding one to the result.
                if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) {
                    continue;
                }
                out.kind = WindowEvent::Kind::Resized;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL makes from touches carry SDL_TOUCH_MOUSEID; letting them
                // through would report a touch twice, since the finger cases below handle it.
                if (event.button.button != SDL_BUTTON_LEFT ||
                    event.button.which == SDL_TOUCH_MOUSEID) {
                    continue;
                }
                out.kind = event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown
                                                             : WindowEvent::Kind::PointerUp;
                out.position = {static_cast<float>(event.button.x),
                                static_cast<float>(event.button.y)};
                break;
            // Moves are reported whether or not a button is held.
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) {
                    continue;
                }
                out.kind = WindowEvent::Kind::PointerMove;
                out.position = {static_cast<float>(event.motion.x),
                                static_cast<float>(event.motion.y)};
                break;
            case SDL_FINGERDOWN:
                // A second finger landing while the first is down is ignored, and its later motion
                // and release fail the id check below.
                if (fingerDown_) {
                    continue;
                }
                fingerDown_ = true;
                finger_ = event.tfinger.fingerId;
                out.kind = WindowEvent::Kind::PointerDown;
                out.position = FingerPosition(event.tfinger);
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (!fingerDown_ || event.tfinger.fingerId != finger_) {
                    continue;
                }
                out.kind = event.type == SDL_FINGERUP ? WindowEvent::Kind::PointerUp
                                                      : WindowEvent::Kind::PointerMove;
                out.position = FingerPosition(event.tfinger);
                // Lifting the tracked finger frees the pointer for the next touch. The state is a
                // member because a touch usually spans several calls of Poll.
                fingerDown_ = event.type != SDL_FINGERUP;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                out.kind = event.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown
                                                     : WindowEvent::Kind::KeyUp;
                // The name comes from the key symbol, so it follows the keyboard layout. SDL owns
                // the returned text, and the assignment copies it.
                out.text = SDL_GetKeyName(event.key.keysym.sym);
                out.repeat = event.key.repeat != 0;
                break;
            case SDL_TEXTINPUT:
                out.kind = WindowEvent::Kind::Text;
                out.text = event.text.text;
                break;
            default:
                continue;
        }
        events.push_back(std::move(out));
    }
    return events;
}

// Goes through the table in order, ignoring case, so "space" finds Space; a name not listed, such
// as "J", gives nullopt.
std::optional<engine::KeyCode> EngineKey(std::string_view keyName) {
    using engine::KeyCode;
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 26> kKeys{{
        {"Space", KeyCode::Space},
        {"Return", KeyCode::Return},
        {"Escape", KeyCode::Escape},
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow},
        {"Up", KeyCode::UpArrow},
        {"Down", KeyCode::DownArrow},
        {"0", KeyCode::Alpha0},
        {"1", KeyCode::Alpha1},
        {"2", KeyCode::Alpha2},
        {"3", KeyCode::Alpha3},
        {"4", KeyCode::Alpha4},
        {"5", KeyCode::Alpha5},
        {"6", KeyCode::Alpha6},
        {"7", KeyCode::Alpha7},
        {"8", KeyCode::Alpha8},
        {"9", KeyCode::Alpha9},
        {"A", KeyCode::A},
        {"D", KeyCode::D},
        {"S", KeyCode::S},
        {"W", KeyCode::W},
        {"P", KeyCode::P},
        {"Q", KeyCode::Q},
        {"R", KeyCode::R},
    }};
    for (const auto& [name, key] : kKeys) {
        if (SameName(name, keyName)) {
            return key;
        }
    }
    return std::nullopt;
}

void PushPointer(WindowEvent::Kind kind, glm::vec2 windowPosition) {
    SDL_Event event{};
    // Mouse events hold whole coordinates, so the fraction is cut off: 10.9 becomes 10.
    const auto x = static_cast<Sint32>(windowPosition.x);
    const auto y = static_cast<Sint32>(windowPosition.y);
    if (kind == WindowEvent::Kind::PointerMove) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        // Any kind other than PointerMove and PointerDown ends up as a release, so callers should
        // pass pointer kinds only.
        event.type =
            kind == WindowEvent::Kind::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // Poll drops other buttons. The zeroed event's mouse id is not SDL_TOUCH_MOUSEID, so it
        // passes that filter too.
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = kind == WindowEvent::Kind::PointerDown ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    // Poll reads this stamp as milliseconds of the tick clock, so pushed events line up in time
    // with real ones.
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

// A touch has to be pushed as down, moves, then up: Poll ignores moves and releases without a
// tracked finger, and without the release the finger stays the pointer.
void PushFinger(WindowEvent::Kind kind, glm::vec2 windowPosition, glm::vec2 windowSize) {
    SDL_Event event{};
    event.type = kind == WindowEvent::Kind::PointerDown ? SDL_FINGERDOWN
                 : kind == WindowEvent::Kind::PointerUp ? SDL_FINGERUP
                                                        : SDL_FINGERMOTION;
    event.tfinger.touchId = 1;
    // The same id each time lets Poll match the moves and the release to the press.
    event.tfinger.fingerId = 1;
    // SDL gives touches as fractions of the window, and FingerPosition multiplies them back: x 270
    // in a width of 540 is sent as 0.5. The size must not be zero, and should be that of the
    // window in use.
    event.tfinger.x = windowPosition.x / windowSize.x;
    event.tfinger.y = windowPosition.y / windowSize.y;
    event.tfinger.pressure = 1.0f;
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

void PushKey(std::string_view keyName) {
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(keyName).c_str());
    // An unknown name is logged and nothing is queued.
    if (key == SDLK_UNKNOWN) {
        engine::Log::Error("No key is named '" + std::string(keyName) + "'");
        return;
    }
    // One call is a whole key stroke, down then up, with repeat left at 0. No text input event is
    // queued, so Poll reports no Text for it.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }
}

}  // namespace frontend
