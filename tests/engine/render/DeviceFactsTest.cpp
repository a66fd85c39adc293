/*
 * Tests where the screen size and memory of a device come from: a command-line text, or the proc
 * and sys folders of a Linux machine. The folder tests write small fake trees under a temporary
 * directory and pass its paths in, so the results don't depend on the host. The last test pushes
 * such facts into a World and reads them back through Screen and SystemInfo.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/render/DeviceFacts.h"
#include "engine/render/Screen.h"
#include "engine/render/SystemInfo.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine {
namespace {

TEST(DeviceFacts, ParsesTheCommandLineForm) {
    struct Case {
        std::string text;
        std::optional<DeviceFacts> expected;
    };
    // The form is width x height, a comma, then megabytes. Zero memory is accepted but a zero
    // width is not, and spaces, a unit suffix, a missing part or a number too large for an int
    // refuse the whole text.
    const Case cases[] = {
        {"1080x1920,2000", DeviceFacts{1080, 1920, 2000}},
        {"720x1280,0", DeviceFacts{720, 1280, 0}},
        {"1080x1920", std::nullopt},
        {"1080x1920,", std::nullopt},
        {"0x1920,2000", std::nullopt},
        {"1080x1920,-1", std::nullopt},
        {"1080 x 1920,2000", std::nullopt},
        {"1080x1920,2000MB", std::nullopt},
        {"99999999999x1,1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = DeviceFacts::Parse(c.text);
        // The assertion ends the test on a mismatch, so c.expected is known to hold a value when
        // it is dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->screenWidth, c.expected->screenWidth) << c.text;
            EXPECT_EQ(parsed->screenHeight, c.expected->screenHeight) << c.text;
            EXPECT_EQ(parsed->memoryMegabytes, c.expected->memoryMegabytes) << c.text;
        }
    }
}

class MachineFolders : public ::testing::Test {
  protected:
    void Write(const std::string& relativePath, const std::string& text) const {
        const auto path = root / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    test::TempDirectory root;
};

TEST_F(MachineFolders, ReadsMemoryAndTheFirstConnectedDisplay) {
    // MemTotal is in kB and is not the first line, so it has to be found by its label: 3072000 /
    // 1024 = 3000.
    Write("proc/meminfo", "MemFree:  1024 kB\nMemTotal:       3072000 kB\nSwapTotal: 0 kB\n");
    Write("sys/class/drm/card0-DP-1/status", "disconnected\n");
    Write("sys/class/drm/card0-DP-1/modes", "");
    Write("sys/class/drm/card0-HDMI-A-1/status", "connected\n");
    Write("sys/class/drm/card0-HDMI-A-1/modes", "2560x1440\n1920x1080\n");
    // This display is connected too, but HDMI-A-1 is taken before it, with the first of its listed
    // modes.
    Write("sys/class/drm/card0-eDP-1/status", "connected\n");
    Write("sys/class/drm/card0-eDP-1/modes", "1920x1200\n");

    const DeviceFacts facts = DeviceFacts::OfThisMachine(root / "proc", root / "sys");
    EXPECT_EQ(facts.memoryMegabytes, 3000);
    EXPECT_EQ(facts.screenWidth, 2560);
    EXPECT_EQ(facts.screenHeight, 1440);
}

TEST_F(MachineFolders, WhatCannotBeReadKeepsThePhoneDefaults) {
    Write("proc/meminfo", "garbage\n");
    Write("sys/class/drm/card0-HDMI-A-1/status", "connected\n");
    // A connected display whose mode can't be parsed leaves both dimensions at their defaults.
    Write("sys/class/drm/card0-HDMI-A-1/modes", "weird\n");

    const DeviceFacts facts = DeviceFacts::OfThisMachine(root / "proc", root / "sys");
    EXPECT_EQ(facts.memoryMegabytes, 4096);
    EXPECT_EQ(facts.screenWidth, 1080);
    EXPECT_EQ(facts.screenHeight, 1920);

    // Folders that don't exist give the same defaults as unreadable contents.
    const DeviceFacts nothing = DeviceFacts::OfThisMachine(root / "none", root / "none");
    EXPECT_EQ(nothing.memoryMegabytes, 4096);
    EXPECT_EQ(nothing.screenWidth, 1080);
}

TEST(DeviceFacts, ApplyGivesTheWorldItsScreenAndMemory) {
    World world;
    DeviceFacts{720, 1280, 1200}.Apply();
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_EQ(SystemInfo::SystemMemorySize(), 1200);
}

}  // namespace
}  // namespace engine
