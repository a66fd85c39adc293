/*
 * Checks how DeviceManager sets quality, resolution, frame rate and sleep for a device, how
 * ResolutionManager sorts screens into aspect classes, and how ResolutionScaler turns such a class
 * into a scale. Platform, screen, memory and quality are static engine settings, so a test must
 * put them in place before the component that reads them wakes or starts. Results are read back
 * from the same settings, and captured log messages show which steps ran and in what order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SystemInfo.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "library/DeviceManager.h"
#include "library/ResolutionManager.h"
#include "library/ResolutionScaler.h"
#include "tests/library/Configured.h"

namespace VarnLibrary {
namespace {

using engine::Application;
using engine::QualitySettings;
using engine::RuntimePlatform;
using engine::Screen;
using test::AddConfigured;

// Tests call Device first and create the manager afterwards, because the manager applies its
// settings as soon as its object is activated.
class DeviceQuality : public ::testing::Test {
  protected:
    void Device(RuntimePlatform platform, int width, int height, int megabytes) {
        Application::SetPlatform(platform);
        Screen::SetResolution(width, height, true);
        engine::SystemInfo::SetSystemMemorySize(megabytes);
        // Level 3 is a neutral start: no Android row below expects it, so those results must come
        // from the manager, while the desktop check expects it to be left alone.
        QualitySettings::SetQualityLevel(3);
    }
    // Capturing by reference is enough, since AddConfigured runs the lambda before it returns.
    DeviceManager* CreateManager(int targetFPS = 30) {
        return AddConfigured<DeviceManager>(
            "Device", [&](DeviceManager& manager) { manager.targetFPS = targetFPS; });
    }

    engine::World world;
    engine::ScopedLogCapture log;
};

TEST_F(DeviceQuality, AndroidPicksQualityAndResolutionByScreenAndMemory) {
    struct Case {
        int width, height, megabytes;
        int quality, resultWidth, resultHeight;
    };
    // Rows that share a screen size show the effect of memory alone: 1080 x 1920 gets level 5 at
    // 2500 MB but level 4 at 2000 MB. Rows that share the memory show the effect of the screen:
    // with 3000 MB, 1440 x 2960 keeps its size while 1440 x 2560 is halved to 720 x 1280.
    const Case cases[] = {
        {1440, 2960, 3000, 5, 1440, 2960},  // large, plenty of memory: full resolution
        {1440, 2560, 3000, 5, 720, 1280},
        {1080, 1920, 2500, 5, 540, 960},
        {1080, 1920, 2000, 4, 540, 960},
        {1080, 1920, 1500, 4, 540, 960},  // 1500 MB is enough for the level 4 rule
        {720, 1280, 3000, 2, 720, 1280},
        {1080, 2340, 1200, 2, 540, 1170},
        {720, 1280, 1200, 1, 360, 640},
        {1200, 1800, 1000, 5, 1200, 1800},  // matches no rule
    };
    for (const Case& c : cases) {
        // The manager chooses quality once per game, so each row needs a world of its own to make
        // it choose again. The separate log keeps the messages of earlier rows out of the
        // comparison.
        engine::World device;
        engine::ScopedLogCapture deviceLog;
        Device(RuntimePlatform::Android, c.width, c.height, c.megabytes);
        CreateManager();
        const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                                  std::to_string(c.megabytes) + " MB";
        EXPECT_EQ(QualitySettings::QualityLevel(), c.quality) << label;
        EXPECT_EQ(Screen::Width(), c.resultWidth) << label;
        EXPECT_EQ(Screen::Height(), c.resultHeight) << label;
        // The whole list is compared, so an extra, missing or reordered message fails too. The
        // quality message comes first here, and the size message names the height before the
        // width.
        EXPECT_EQ(
            deviceLog.Messages(),
            (std::vector<std::string>{"Setting Quality Level " + std::to_string(c.quality),
                                      "Current Resolution is " + std::to_string(c.resultWidth) +
                                          " x " + std::to_string(c.resultHeight) + " @ 60Hz",
                                      "Current Height is " + std::to_string(c.resultHeight) +
                                          " Current Width is " + std::to_string(c.resultWidth),
                                      "Current System Memory: " + std::to_string(c.megabytes)}))
            << label;
        EXPECT_EQ(Application::TargetFrameRate(), 30) << label;
        // No row sets screenNeverSleep, so this is the manager's behaviour with its default value.
        EXPECT_EQ(Screen::SleepTimeout(), engine::SleepTimeout::NeverSleep) << label;
    }
}

TEST_F(DeviceQuality, AReloadedSceneSetsOnlyTheFrameRateAgain) {
    Device(RuntimePlatform::Android, 1080, 1920, 2000);
    int targetFPS = 30;
    // The loader builds a new manager on each load. It holds targetFPS by reference, so the 45
    // assigned later reaches the second manager.
    world.SetSceneLoader([&targetFPS](const std::string&) {
        AddConfigured<DeviceManager>(
            "Device", [&](DeviceManager& manager) { manager.targetFPS = targetFPS; });
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("Game"));
    // 1080 x 1920 with 2000 MB is the level 4 row of the Android table, halved to 540 x 960.
    ASSERT_EQ(QualitySettings::QualityLevel(), 4);
    ASSERT_EQ(Screen::Width(), 540);

    // Level 2 differs from the 4 chosen by the first load, so choosing 4 again would show. The log
    // is cleared so that a message from the second load would show as well.
    QualitySettings::SetQualityLevel(2);
    log.Capture().Clear();
    targetFPS = 45;
    ASSERT_TRUE(world.LoadSceneNow("Game"));
    EXPECT_EQ(Application::TargetFrameRate(), 45);
    EXPECT_EQ(QualitySettings::QualityLevel(), 2) << "quality is chosen once per game";
    EXPECT_EQ(Screen::Width(), 540) << "the screen is not halved a second time";
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(DeviceQuality, IosAppliesItsDefaultSettingsAndDesktopsOnlyTheirFrameRate) {
    Device(RuntimePlatform::IPhonePlayer, 1170, 2532, 4000);
    AddConfigured<DeviceManager>("Device", [](DeviceManager& manager) {
        manager.targetFPS = 0;
        // The values are the generation, the quality level and whether to halve the resolution:
        // 1170 x 2532 becomes 585 x 1266.
        manager.defaultIos = {DeviceGeneration::Unknown, 2, true};
    });
    EXPECT_EQ(Application::TargetFrameRate(), 30) << "a target of 0 means 30";
    EXPECT_EQ(QualitySettings::QualityLevel(), 2);
    EXPECT_EQ(Screen::Width(), 585);
    EXPECT_EQ(Screen::Height(), 1266);
    // This is the reverse of Android, where the quality message is the first one.
    EXPECT_EQ(log.Messages().back(), "Setting Quality Level 2") << "resolution first, then quality";

    engine::World desktop;
    engine::ScopedLogCapture desktopLog;
    Device(RuntimePlatform::LinuxPlayer, 1920, 1080, 16000);
    // The target of 30 is overridden on this desktop platform, which ends at 60. Quality and
    // screen keep the values that Device set, and nothing is logged.
    AddConfigured<DeviceManager>("Device", [](DeviceManager& manager) {
        manager.targetFPS = 30;
        manager.screenNeverSleep = false;
    });
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(QualitySettings::QualityLevel(), 3);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::SleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_TRUE(desktopLog.Messages().empty());
}

TEST(ResolutionManager, ClassifiesScreensNearEveryBoundary) {
    struct Case {
        int width, height;
        AspectRatio expected;
    };
    // The class depends on width divided by height. In portrait, up to 0.5 is _19_5x9, values from
    // there to 0.63 are _16x9, and 0.64 and above are _4x3. In landscape, 2 and above is _19_5x9,
    // 1.7 up to but not including 2 is _16x9, and less is _4x3. For example, 1001 / 2000 = 0.5005
    // is just past the first limit.
    const Case cases[] = {
        {1080, 2340, AspectRatio::_19_5x9},                                    // 0.46
        {1000, 2000, AspectRatio::_19_5x9},                                    // 0.5 exactly
        {1001, 2000, AspectRatio::_16x9},   {1080, 1920, AspectRatio::_16x9},  // 9:16
        {63, 100, AspectRatio::_16x9},                                         // 0.63
        {64, 100, AspectRatio::_4x3},       {1536, 2048, AspectRatio::_4x3},   // 0.75
        {100, 100, AspectRatio::_4x3},  // square counts as portrait
        {2340, 1080, AspectRatio::_19_5x9}, {2000, 1000, AspectRatio::_19_5x9},  // 2 exactly
        {1999, 1000, AspectRatio::_16x9},   {1920, 1080, AspectRatio::_16x9},
        {17, 10, AspectRatio::_16x9},  // 1.7
        {1699, 1000, AspectRatio::_4x3},    {2048, 1536, AspectRatio::_4x3},
    };
    engine::World world;
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height, true);
        EXPECT_EQ(ResolutionManager::CurrentAspectRatio(), c.expected)
            << c.width << " x " << c.height;
    }
}

class Scaler : public ::testing::Test {
  protected:
    ResolutionScaler* CreateScaler(bool isPortrait, bool withRect = true) {
        engine::GameObject* object = engine::GameObject::Create("Badge");
        if (withRect) {
            object->AddComponent<engine::RectTransform>();
        }
        // The object is already active, so the fields are set after the component wakes. That
        // works because the scaler reads them on its first frame, so set them before the world is
        // stepped.
        ResolutionScaler* scaler = object->AddComponent<ResolutionScaler>();
        scaler->isPortrait = isPortrait;
        // Each entry holds the ratio, the landscape scale and then the portrait scale. The second
        // _16x9 entry must lose to the first, so a 9 in a result means the wrong entry was taken.
        // There is no _19_5x9 entry, which the warning test depends on.
        scaler->scalesByRatio = {
            {AspectRatio::_4x3, {0.8f, 0.8f, 1.0f}, {0.7f, 0.7f, 1.0f}},
            {AspectRatio::_16x9, {1.1f, 1.1f, 1.0f}, {1.2f, 1.2f, 1.0f}},
            {AspectRatio::_16x9, {9.0f, 9.0f, 9.0f}, {9.0f, 9.0f, 9.0f}},
        };
        return scaler;
    }
    engine::Vector3 ScaleOf(const ResolutionScaler* scaler) const {
        return scaler->GetTransform()->LocalScale();
    }

    engine::World world;
    engine::ScopedLogCapture log;
};

TEST_F(Scaler, TakesTheFirstEntryForTheScreensClassOnItsFirstFrame) {
    // No resolution is set here, so the first two expectations need the world's starting screen to
    // be in the _16x9 class.
    ResolutionScaler* portrait = CreateScaler(true);
    ResolutionScaler* landscape = CreateScaler(false);
    ResolutionScaler* forced = CreateScaler(true);
    forced->forceRatio = true;
    // The forced class replaces that of the screen, so this scaler takes the portrait scale of the
    // _4x3 entry, 0.7.
    forced->forcedRatio = AspectRatio::_4x3;
    EXPECT_EQ(ScaleOf(portrait), engine::Vector3::One()) << "nothing before the first frame";

    world.Step(1.0f / 60.0f);
    EXPECT_EQ(ScaleOf(portrait), engine::Vector3(1.2f, 1.2f, 1.0f));
    EXPECT_EQ(ScaleOf(landscape), engine::Vector3(1.1f, 1.1f, 1.0f));
    EXPECT_EQ(ScaleOf(forced), engine::Vector3(0.7f, 0.7f, 1.0f));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(Scaler, ATableWithoutTheScreensClassOrAnElementWithoutRectWarnsAndKeepsTheScale) {
    // 1080 / 2340 is about 0.46, which is _19_5x9, the class the table leaves out.
    Screen::SetResolution(1080, 2340, true);
    ResolutionScaler* gap = CreateScaler(true);
    // A scale other than one tells keeping the old value apart from resetting it.
    gap->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    ResolutionScaler* noRect = CreateScaler(true, false);
    noRect->forceRatio = true;

    world.Step(1.0f / 60.0f);
    EXPECT_EQ(ScaleOf(gap), engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(ScaleOf(noRect), engine::Vector3::One());
    // One warning per scaler, in creation order. Both objects are named "Badge", so only the text
    // tells the two apart.
    ASSERT_EQ(log.Capture().Entries().size(), 2u);
    EXPECT_EQ(log.Capture().Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Messages()[0],
              "ResolutionScaler on 'Badge' has no scale for aspect ratio _19_5x9; the scale "
              "stays as it is");
    EXPECT_EQ(log.Messages()[1],
              "ResolutionScaler is applied to 'Badge', which has no RectTransform; no scale is "
              "applied");
}

}  // namespace
}  // namespace VarnLibrary
