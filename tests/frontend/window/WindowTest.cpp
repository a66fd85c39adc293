/*
 * Turns the screen list into one parameterised test per script. The list is read while tests are
 * being registered, SetUp opens a window for each test, and the body passes window, script and
 * output folders to RunWindowScript.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "frontend/platform/SdlWindow.h"
#include "tests/frontend/window/WindowScript.h"

namespace frontend::testing {
namespace {

using nlohmann::json;

json ScreenList() {
    std::ifstream file(FROSTLINE_SCREEN_LIST);
    // The last two arguments make a syntax error throw and allow comments in the list.
    return json::parse(file, nullptr, true, true).at("scripts");
}

// Each script plays in a window of its own, with a fresh world.
class WindowTest : public ::testing::TestWithParam<json> {
  protected:
    void SetUp() override {
        std::string problem;
        window_ = SdlWindow::Open({}, problem);
        if (window_) {
            return;
        }
        const char* display = std::getenv("DISPLAY");
        // With a display named, failing to open a window is a real failure; with DISPLAY unset or
        // empty the test is skipped.
        if (display && *display) {
            FAIL() << "no window on display " << display << ": " << problem;
        }
        GTEST_SKIP() << "no display: run the window tests through scripts/with-xvfb";
    }

    static CaptureFolders Folders() {
        const char* update = std::getenv("FROSTLINE_UPDATE_SCREENS");
        return {FROSTLINE_SCREENS_DIR, update && *update
                                           ? std::filesystem::path(FROSTLINE_DOCS_SCREENS_DIR)
                                           : std::filesystem::path()};
    }

    std::unique_ptr<SdlWindow> window_;
};

TEST_P(WindowTest, PlaysItsScript) {
    RunWindowScript(*window_, GetParam(), Folders());
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowTest, ::testing::ValuesIn(ScreenList()),
                         [](const ::testing::TestParamInfo<json>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores.
                             return info.param.at("name").get<std::string>();
                         });

}  // namespace
}  // namespace frontend::testing
