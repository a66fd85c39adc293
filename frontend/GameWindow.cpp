/*
 * Each frame turns polled window events into timed closures, hands them with the new clock value
 * to the stepper that advances the world, then draws and presents. Text, pointer and key input
 * reach the world only when those closures run, while F3 and F11 act at once. Presses on adverts
 * and bound buttons go through the world's QueuedPresses. The closures hold `this`, and some a
 * pointer into bindings_, so the window must stay alive and in place while they are pending.
 */
#include "frontend/GameWindow.h"

#include <fmt/format.h>

#include "engine/input/InputState.h"
#include "engine/kits/AdMediation.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Screen.h"
#include "frontend/draw/KitOverlay.h"
#include "frontend/gl/FrameRenderer.h"
#include "frontend/input/Presses.h"
#include "frontend/platform/SdlWindow.h"
#include "frontend/text/FontLocator.h"

namespace frontend {
namespace {

// Weight of the newest frame in the smoothed figures of the overlay.
constexpr double kSmoothing = 0.1;

// Exponential moving average: a sample moves the average a tenth of the way towards it, so 16
// followed by 26 gives 17. The first sample is taken whole, or the figure would creep up from
// zero.
void Smooth(double& average, double sample, bool first) {
    average = first ? sample : average + (sample - average) * kSmoothing;
}

// A failed search is logged and passed on as an empty optional, so the constructor carries on to
// build the renderer without a font path.
std::optional<std::filesystem::path> InterfaceFont() {
    FontSearch search = LocateFont();
    if (!search.found) {
        engine::Log::Error(search.Problem());
    }
    return search.found;
}

}  // namespace

GameWindow::GameWindow(SdlWindow& window, engine::World& world, GameWindowOptions options,
                       KeyBindings bindings)
    : window_(window),
      world_(world),
      options_(options),
      bindings_(std::move(bindings)),
      renderer_(std::make_unique<FrameRenderer>(InterfaceFont())),
      stepper_(options.judgeAtInputTime) {
    // The screen's size, density and refresh rate are set before the first step, so the world does
    // not read stale ones.
    FitScreenToWindow();
    engine::Screen::SetDpi(window_.Dpi());
    engine::Screen::SetRefreshRate(window_.RefreshRate());
    world_.Service<QueuedPresses>();
    // A repeatable run counts from 0. Otherwise the clock starts at the present, so the first
    // frame does not span all the time since the origin of Now(). The stepper starts from the same
    // value that Frame() advances.
    clock_ = options_.fixedFrameTime > 0.0f ? 0.0 : Now();
    stepper_.Start(clock_);
}

// Defined here because the header only declares FrameRenderer, and unique_ptr needs the complete
// type to delete it.
GameWindow::~GameWindow() = default;

bool GameWindow::Frame() {
    const double start = Now();
    std::vector<TimedInput> inputs;
    // Comes before clock_ advances: in a repeatable run the inputs are stamped with the previous
    // frame's time, which is where this step begins.
    TakeEvents(inputs);
    if (closed_) {
        return false;
    }
    // frameMs is exactly 0 until a frame has been measured, so it doubles as the mark of the first
    // sample.
    const bool first = stats_.frameMs == 0.0;
    const double previous = clock_;
    // With a fixed time of 0.02 the clock reads 0.02, 0.04, 0.06 however long the frames really
    // take.
    clock_ = options_.fixedFrameTime > 0.0f ? clock_ + options_.fixedFrameTime : start;
    stepper_.Frame(world_, clock_, inputs);
    const double simulated = Now();
    Draw();
    const double drawn = Now();
    window_.Present();

    // The frame figure is the distance between two clock values, so on the real clock it includes
    // the previous Present(). The simulation figure also covers taking the events.
    Smooth(stats_.frameMs, (clock_ - previous) * 1000.0, first);
    Smooth(stats_.simulationMs, (simulated - start) * 1000.0, first);
    Smooth(stats_.renderMs, (drawn - simulated) * 1000.0, first);
    return true;
}

void GameWindow::Draw() {
    // The lines are built before this draw's results are stored, so the overlay shows the draw
    // calls and scale of the draw before.
    const RenderStats drawn = renderer_->Draw(
        world_, window_.DrawableSize(), showStats_ ? StatsLines() : std::vector<std::string>{});
    stats_.drawCalls = drawn.drawCalls;
    stats_.renderScale = drawn.renderScale;
    stats_.sceneSize = drawn.sceneSize;
}

Image GameWindow::Capture() {
    // Draws afresh without stepping the world, and the pixels are read before a Present() can swap
    // them away.
    Draw();
    return window_.ReadPixels();
}

bool GameWindow::SaveScreenshot(const std::filesystem::path& file, std::string& problem) {
    return SavePng(Capture(), file, problem);
}

std::vector<std::string> GameWindow::StatsLines() const {
    // An average of 16.7 ms reads as 60 fps. The guard covers a draw made before any frame was
    // measured.
    const double fps = stats_.frameMs > 0.0 ? 1000.0 / stats_.frameMs : 0.0;
    return {fmt::format("frame {:.1f} ms ({:.0f} fps)", stats_.frameMs, fps),
            fmt::format("simulation {:.2f} ms", stats_.simulationMs),
            fmt::format("render {:.2f} ms", stats_.renderMs),
            fmt::format("draw calls {}", stats_.drawCalls),
            fmt::format("render scale {:.2f} ({} x {})", stats_.renderScale, stats_.sceneSize.x,
                        stats_.sceneSize.y)};
}

void GameWindow::TakeEvents(std::vector<TimedInput>& inputs) {
    for (const WindowEvent& event : events_.Poll()) {
        switch (event.kind) {
            case WindowEvent::Kind::Quit:
                // The loop goes on through the remaining events; Frame() checks the flag
                // afterwards and drops the inputs gathered.
                closed_ = true;
                break;
            case WindowEvent::Kind::Resized:
                FitScreenToWindow();
                break;
            case WindowEvent::Kind::PointerDown:
            case WindowEvent::Kind::PointerMove:
            case WindowEvent::Kind::PointerUp:
                TakePointer(event, inputs);
                break;
            case WindowEvent::Kind::KeyDown:
            case WindowEvent::Kind::KeyUp:
                TakeKey(event, inputs);
                break;
            case WindowEvent::Kind::Text:
                // The text is copied into the closure, which runs later, when the event may be
                // gone.
                inputs.push_back({event.time, [this, text = event.text] {
                                      world_.Service<engine::InputState>().InjectText(text);
                                  }});
                break;
        }
    }
    if (options_.fixedFrameTime > 0.0f) {
        // A repeatable run has no real time to place inputs at: they start the frame.
        for (TimedInput& input : inputs) {
            input.time = clock_;
        }
    }
}

void GameWindow::TakePointer(const WindowEvent& event, std::vector<TimedInput>& inputs) {
    const glm::vec2 point = WindowToScreen(event.position);
    auto& presses = world_.Service<QueuedPresses>();
    if (event.kind == WindowEvent::Kind::PointerDown) {
        // A rectangle comes back only while an advert shows, so this also serves as the test for
        // one.
        if (const std::optional<engine::Rect> close = AdvertCloseButton(world_, ScreenSize())) {
            pointerOnAdvert_ = true;
            // The hit is decided now, against the button as it stands; the advert is acted on when
            // the queue runs.
            const bool closing = close->Contains({point.x, point.y});
            presses.Add([this, closing] {
                auto& ads = world_.Service<engine::AdMediation>();
                closing ? ads.CloseShowingAd() : ads.ClickShowingAd();
            });
            return;
        }
    }
    // The release clears the flag but is swallowed too, so the game never gets the end of a press
    // whose start was withheld. A press that began before the advert appeared still reaches the
    // game.
    if (pointerOnAdvert_) {
        pointerOnAdvert_ = event.kind != WindowEvent::Kind::PointerUp;
        return;
    }
    inputs.push_back({event.time, [this, kind = event.kind, point] {
                          auto& input = world_.Service<engine::InputState>();
                          const engine::Vector2 at{point.x, point.y};
                          if (kind == WindowEvent::Kind::PointerDown) {
                              input.InjectPointerDown(at);
                          } else if (kind == WindowEvent::Kind::PointerUp) {
                              input.InjectPointerUp(at);
                          } else {
                              input.InjectPointerMove(at);
                          }
                      }});
}

void GameWindow::TakeKey(const WindowEvent& event, std::vector<TimedInput>& inputs) {
    const bool down = event.kind == WindowEvent::Kind::KeyDown;
    // Repeats are left out, or holding F3 or F11 would toggle over and over.
    if (down && !event.repeat) {
        if (event.text == "F3") {
            showStats_ = !showStats_;
            return;
        }
        if (event.text == "F11") {
            window_.SetFullscreen(!window_.Fullscreen());
            return;
        }
    }
    // Repeats pass here, unlike below, so holding Backspace keeps erasing.
    if (down && (event.text == "Backspace" || event.text == "Return")) {
        inputs.push_back({event.time, [this, erase = event.text == "Backspace"] {
                              world_.Service<engine::InputState>().InjectText(erase ? "\b" : "\n");
                          }});
    }
    if (const std::optional<engine::KeyCode> key = EngineKey(event.text); key && !event.repeat) {
        inputs.push_back({event.time, [this, key = *key, down] {
                              auto& input = world_.Service<engine::InputState>();
                              down ? input.InjectKeyDown(key) : input.InjectKeyUp(key);
                          }});
    }
    // Bindings fire once per physical press; releases and repeats have done their part above.
    if (!down || event.repeat) {
        return;
    }
    if (world_.Service<engine::AdMediation>().IsShowingAd()) {
        // The advert covers the game: only Escape, which closes it, gets through.
        if (event.text == "Escape") {
            world_.Service<QueuedPresses>().Add(
                [this] { world_.Service<engine::AdMediation>().CloseShowingAd(); });
        }
        return;
    }
    const KeyBinding* binding = bindings_.Find(event.text);
    if (!binding) {
        return;
    }
    if (binding->tap) {
        // The free point is looked up when the closure runs, so it fits the world at that moment.
        inputs.push_back(
            {event.time, [this] { TapScreen(world_, FreeTapPoint(world_, ScreenSize())); }});
        return;
    }
    // Deferred twice: the closure takes its place at the event's time, and the button is found and
    // pressed only when the queue runs. The captured pointer requires bindings_ to stay unchanged
    // until then.
    inputs.push_back({event.time, [this, binding] {
                          world_.Service<QueuedPresses>().Add(
                              [this, binding] { PressFirst(world_, binding->press); });
                      }});
}

glm::vec2 GameWindow::ScreenSize() const {
    return {static_cast<float>(engine::Screen::Width()),
            static_cast<float>(engine::Screen::Height())};
}

// The window's y runs down and the screen's up, and the two can differ in pixel density. In a 400
// x 300 window with an 800 x 600 screen, (100, 50) becomes (200, 500).
glm::vec2 GameWindow::WindowToScreen(glm::vec2 windowPoint) const {
    const glm::vec2 window = glm::vec2(window_.Size());
    const glm::vec2 screen = ScreenSize();
    return {windowPoint.x * screen.x / window.x, (window.y - windowPoint.y) * screen.y / window.y};
}

// The inverse of WindowToScreen: in the same window, (200, 500) returns to (100, 50).
glm::vec2 GameWindow::ScreenToWindow(glm::vec2 screenPoint) const {
    const glm::vec2 window = glm::vec2(window_.Size());
    const glm::vec2 screen = ScreenSize();
    return {screenPoint.x * window.x / screen.x, window.y - screenPoint.y * window.y / screen.y};
}

void GameWindow::FitScreenToWindow() {
    // Taken from the drawable's pixels, not the window's size, so screen coordinates match what is
    // rendered on dense displays.
    const glm::ivec2 size = window_.DrawableSize();
    engine::Screen::SetResolution(size.x, size.y, window_.Fullscreen());
}

}  // namespace frontend
