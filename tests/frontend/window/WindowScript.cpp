/*
 * Plays a JSON-described script against the real window and reports through the current GoogleTest
 * test. The ScriptRun constructor prepares environment, assets, preferences and world, then builds
 * the GameWindow on top. Run loads the scene and hands the steps one by one to Step, which pushes
 * input events or checks state and advances time through Frames. Positions start as screen points
 * from PointOf and are converted to window coordinates before they become events or pixels. The
 * teardown order matters, because the window refers to the world.
 */
#include "tests/frontend/window/WindowScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/input/InputState.h"
#include "engine/kits/AdMediation.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/math/Color.h"
#include "engine/render/Screen.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "frontend/GameWindow.h"
#include "frontend/draw/KitOverlay.h"
#include "frontend/input/ObjectPath.h"
#include "frontend/platform/SdlWindow.h"
#include "frontend/platform/WindowEvents.h"
#include "game/RegisterGame.h"
#include "tests/frontend/fixtures/FixtureComponents.h"

namespace frontend::testing {
namespace {

using nlohmann::json;

// One step of game time. Times in a script are turned into a number of these frames, so a run does
// not depend on how fast the machine is.
constexpr float kFrameTime = 1.0f / 60.0f;

// Sets environment variables for a script and puts them back afterwards.
class ScopedEnvironment {
  public:
    // Values must be JSON strings, since get<std::string> throws on another type. The old value is
    // copied before setenv runs, because the pointer from getenv may stop being valid once the
    // environment changes.
    explicit ScopedEnvironment(const json& variables) {
        for (const auto& [name, value] : variables.items()) {
            const char* old = std::getenv(name.c_str());
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            setenv(name.c_str(), value.get<std::string>().c_str(), 1);
        }
    }
    // A variable that was unset before is removed again rather than left empty, as a program can
    // tell the two apart.
    ~ScopedEnvironment() {
        for (const auto& [name, old] : saved_) {
            old ? setenv(name.c_str(), old->c_str(), 1) : unsetenv(name.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// One playthrough of one script. It keeps references to the script and the folders, so both must
// outlive it.
class ScriptRun {
  public:
    ScriptRun(SdlWindow& window, const json& script, const CaptureFolders& folders)
        : script_(script), folders_(folders), name_(script.at("name").get<std::string>()) {
        const std::filesystem::path source = FROSTLINE_SOURCE_DIR;
        engine::AssetFolders::SetRoot(source / script.value("assets", "assets"));
        engine::PlayerPrefs::SetStore(store_);
        // Held in a named variable because value() returns a temporary, and items() only refers to
        // it; looping over the temporary directly would leave the loop with a dangling reference.
        const json prefs = script.value("prefs", json::object());
        for (const auto& [key, value] : prefs.items()) {
            if (value.is_string()) {
                store_->SetString(key, value.get<std::string>());
            } else if (value.is_number_float()) {
                store_->SetFloat(key, value.get<float>());
            } else {
                store_->SetInt(key, value.get<int>());
            }
        }
        world_.Service<engine::InputState>();
        engine::TypeRegistry& registry = world_.Service<engine::TypeRegistry>();
        RegisterGame(world_);
        fixtures::RegisterFixtureTypes(registry);
        engine::SceneFiles::Install(world_);
        // Built last, once the types, scene loader, assets and preferences are in place. The fixed
        // frame time makes a count of frames a known amount of game time.
        game_ = std::make_unique<GameWindow>(window, world_,
                                             GameWindowOptions{.fixedFrameTime = kFrameTime},
                                             KeyBindings::Load(KeyBindings::DefaultPath()));
    }
    ~ScriptRun() {
        // The captured log is printed only when the test has failed, and before the members are
        // torn down.
        if (::testing::Test::HasFailure()) {
            for (const std::string& line : log_.Messages()) {
                std::cerr << "  log: " << line << '\n';
            }
        }
        // The window goes first, while the world it refers to, the preference store and the asset
        // root are still there. The world itself is destroyed after this body.
        game_.reset();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::AssetFolders::SetRoot({});
    }

    void Run() {
        const std::string scene = script_.at("scene").get<std::string>();
        ASSERT_TRUE(world_.LoadSceneNow(scene)) << name_ << ": scene '" << scene << "'";
        const json& steps = script_.at("steps");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(fmt::format("{}, step {}: {}", name_, i, steps[i].dump()));
            Step(steps[i]);
            // An ASSERT inside a helper returns from that helper alone, so the loop has to look
            // for a fatal failure itself. EXPECT failures are recorded and the following steps
            // still play.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }

  private:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(game_->Frame()) << "the window closed";
        }
    }

    engine::GameObject* Find(const std::string& path, bool includeInactive = false) const {
        return FindObject(world_, path, includeInactive);
    }

    // A point of an interface element in screen points: `at` is the fraction of its width and
    // height from its bottom-left corner.
    glm::vec2 PointOf(const std::string& path, glm::vec2 at = {0.5f, 0.5f}) const {
        engine::GameObject* object = Find(path);
        // EXPECT is used because ASSERT cannot return from a function with a result. On failure
        // the point is the origin, and the caller carries on with it while the test is already
        // marked as failed.
        EXPECT_NE(object, nullptr) << "no active object '" << path << "'";
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        EXPECT_NE(rect, nullptr) << "'" << path << "' has no RectTransform";
        if (!rect) {
            return {};
        }
        // Corners 0 and 2 are opposite ones, bottom-left and top-right. With corners (100, 50) and
        // (300, 150), the fraction (0.5, 0.25) gives (200, 75).
        const auto corners = rect->GetWorldCorners();
        return {corners[0].x + (corners[2].x - corners[0].x) * at.x,
                corners[0].y + (corners[2].y - corners[0].y) * at.y};
    }

    // A press and a release in the next frame, by mouse or by finger.
    void Click(glm::vec2 screenPoint, bool touch = false) {
        const glm::vec2 at = game_->ScreenToWindow(screenPoint);
        // The far end of the screen's width at height zero, converted like the point itself, so
        // that PushFinger gets both in the same coordinates.
        const glm::vec2 window = game_->ScreenToWindow({engine::Screen::Width(), 0.0f});
        for (const WindowEvent::Kind kind :
             {WindowEvent::Kind::PointerDown, WindowEvent::Kind::PointerUp}) {
            touch ? PushFinger(kind, at, window) : PushPointer(kind, at);
            // A frame follows each of the two events, so the game sees the press and the release
            // in different frames; a click therefore costs two frames.
            Frames(1);
        }
    }

    void WaitFor(const std::string& path, float seconds) {
        // Rounded up so that a short wait still gets its time: 0.02 s is 1.2 frames and becomes 2.
        // With zero seconds no frame runs and the object must be there already.
        const int frames = static_cast<int>(std::ceil(seconds / kFrameTime));
        for (int i = 0; i < frames && !Find(path); ++i) {
            Frames(1);
        }
        // Looked up once more after the loop, since the object may have appeared in the last frame
        // allowed.
        ASSERT_NE(Find(path), nullptr)
            << "'" << path << "' did not show within " << seconds << " s";
    }

    void ExpectColor(const json& check) {
        const Image image = game_->Capture();
        const json point = check.value("point", json::array({0.5, 0.5}));
        const glm::vec2 window =
            game_->ScreenToWindow(PointOf(check.at("at").get<std::string>(),
                                          {point.at(0).get<float>(), point.at(1).get<float>()}));
        // The capture can have more pixels than the screen has points, so the position is scaled:
        // x = 100 on a screen 400 wide lands on pixel 200 of an image 800 wide.
        const glm::ivec2 pixel =
            glm::ivec2(window * glm::vec2(image.size) /
                       glm::vec2(engine::Screen::Width(), engine::Screen::Height()));
        const std::optional<engine::Color> expected =
            engine::Color::FromHex(check.at("color").get<std::string>());
        ASSERT_TRUE(expected) << "colour " << check.at("color");
        const int tolerance = check.value("tolerance", 24);
        // Pixel indices end at size - 1, so a point exactly on the far edge fails here instead of
        // reading outside the image.
        ASSERT_TRUE(pixel.x >= 0 && pixel.y >= 0 && pixel.x < image.size.x &&
                    pixel.y < image.size.y);
        // Four bytes per pixel, row after row: pixel (200, 10) of an image 800 wide starts at (10
        // * 800 + 200) * 4 = 32800. The fourth byte is not compared.
        const std::size_t at = (static_cast<std::size_t>(pixel.y) * image.size.x + pixel.x) * 4;
        const int actual[3] = {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
        const int wanted[3] = {static_cast<int>(std::lround(expected->r * 255)),
                               static_cast<int>(std::lround(expected->g * 255)),
                               static_cast<int>(std::lround(expected->b * 255))};
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(actual[channel], wanted[channel], tolerance)
                << "channel " << channel << " at " << pixel.x << ", " << pixel.y;
        }
    }

    // A blank or black window shows a handful of colours at most.
    void ExpectPicture() {
        const Image image = game_->Capture();
        std::set<std::uint32_t> colours;
        // Samples one pixel in 37, which shifts the column from row to row unless the width is a
        // multiple of 37. The loop stops at 64 different colours, as more would not change the
        // result.
        for (std::size_t i = 0; i + 3 < image.rgba.size() && colours.size() < 64; i += 4 * 37) {
            colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
        }
        EXPECT_GE(colours.size(), 64u) << "the window shows almost nothing";
    }

    void Capture(const json& step) {
        const std::string name = step.at("capture").get<std::string>() + ".png";
        std::string problem;
        ASSERT_TRUE(game_->SaveScreenshot(folders_.screens / name, problem)) << problem;
        // The second copy needs both the step's own "docs" mark and a docs folder; an empty path
        // turns it off.
        if (step.value("docs", false) && !folders_.docs.empty()) {
            ASSERT_TRUE(game_->SaveScreenshot(folders_.docs / name, problem)) << problem;
        }
    }

    // The first key found in this order decides what the step does, so one with both "frames" and
    // "click" only runs frames. "within" and "docs" are options of "waitFor" and "capture", not
    // steps.
    void Step(const json& step) {
        if (step.contains("frames")) {
            Frames(step["frames"].get<int>());
        } else if (step.contains("seconds")) {
            Frames(static_cast<int>(std::ceil(step["seconds"].get<float>() / kFrameTime)));
        } else if (step.contains("click")) {
            Click(PointOf(step["click"].get<std::string>()));
        } else if (step.contains("touch")) {
            Click(PointOf(step["touch"].get<std::string>()), true);
        } else if (step.contains("clickAdvertClose")) {
            const glm::vec2 screen(engine::Screen::Width(), engine::Screen::Height());
            const std::optional<engine::Rect> close = AdvertCloseButton(world_, screen);
            ASSERT_TRUE(close) << "no advert is showing";
            Click({close->Center().x, close->Center().y});
        } else if (step.contains("key")) {
            PushKey(step["key"].get<std::string>());
            Frames(1);
        } else if (step.contains("waitFor")) {
            WaitFor(step["waitFor"].get<std::string>(), step.value("within", 5.0f));
        } else if (step.contains("expectActive")) {
            EXPECT_NE(Find(step["expectActive"].get<std::string>()), nullptr);
        } else if (step.contains("expectInactive")) {
            const std::string path = step["expectInactive"].get<std::string>();
            // Two lookups tell a hidden object from a misspelt path: the first, with inactive
            // objects included, must find it, and the second must not.
            EXPECT_NE(Find(path, true), nullptr) << "no object '" << path << "' at all";
            EXPECT_EQ(Find(path), nullptr) << "'" << path << "' is still active";
        } else if (step.contains("expectAdvert")) {
            EXPECT_EQ(world_.Service<engine::AdMediation>().IsShowingAd(),
                      step["expectAdvert"].get<bool>());
        } else if (step.contains("expectColor")) {
            ExpectColor(step["expectColor"]);
        } else if (step.contains("expectPicture")) {
            ExpectPicture();
        } else if (step.contains("expectLog")) {
            const std::string text = step["expectLog"].get<std::string>();
            // Searches the lines captured since the run was set up, not just those since the
            // previous step.
            const std::vector<std::string> lines = log_.Messages();
            EXPECT_TRUE(std::any_of(
                lines.begin(), lines.end(),
                [&](const std::string& line) { return line.find(text) != std::string::npos; }))
                << "no log line contains '" << text << "'";
        } else if (step.contains("capture")) {
            Capture(step);
        } else {
            FAIL() << "unknown step";
        }
    }

    const json& script_;
    const CaptureFolders& folders_;
    std::string name_;
    // Members are built from here downwards and destroyed in reverse. The log capture and the
    // environment come before the world, so both are in effect while it is constructed and until
    // it is gone.
    engine::ScopedLogCapture log_;
    ScopedEnvironment environment_{script_.value("environment", json::object())};
    std::shared_ptr<engine::MemoryPreferenceStore> store_ =
        std::make_shared<engine::MemoryPreferenceStore>();
    engine::World world_;
    std::unique_ptr<GameWindow> game_;
};

}  // namespace

void RunWindowScript(SdlWindow& window, const json& script, const CaptureFolders& folders) {
    // The temporary is destroyed at the end of this statement, so the environment and the static
    // settings are put back before the function returns.
    ScriptRun(window, script, folders).Run();
}

}  // namespace frontend::testing
