/*
 * Applies frame rate, sleep and graphics settings when a DeviceManager awakes. Awake settles the
 * frame rate for every instance, then runs SetQuality if the flag shared through the World service
 * is still unset. SetQuality branches on the platform: Android goes through a rule table over
 * screen size and memory, iOS through the authored defaults. Both end in the same resolution and
 * quality level helpers, which log what they do.
 */
#include "library/DeviceManager.h"

#include <string>

#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SystemInfo.h"

namespace VarnLibrary {
namespace {

// Quality and resolution are chosen once per game; a reloaded scene's manager finds it done.
struct DeviceQualityChoice {
    bool hasRun = false;
};

// The outcome of one rule: the quality level to set, and whether to render at half the screen
// size.
struct AndroidQuality {
    int level;
    bool halfRes;
};

// Bigger screens with more memory get the higher levels; the first matching rule applies.
AndroidQuality ChooseAndroidQuality(int w, int h, int m) {
    if (w >= 1440 && h >= 2960 && m >= 2500) {
        return {5, false};
    }
    // Differs from the rule above in height alone: 1440 x 2960 keeps full resolution, 1440 x 2560
    // is halved at the same level.
    if (w >= 1440 && h >= 2560 && m >= 2500) {
        return {5, true};
    }
    if (w >= 1080 && h >= 1920 && m >= 2500) {
        return {5, true};
    }
    // Memory from 1500 to 2499 lands here, as the rule above takes 2500 and up: 1080 x 1920 with
    // 2000 gives level 4 at half size.
    if (w >= 1080 && h >= 1920 && m >= 1500) {
        return {4, true};
    }
    // Smaller screens keep full resolution: 720 x 1280 with 2000 gives level 2, not halved.
    if (w <= 1080 && h <= 1920 && m >= 1500) {
        return {2, false};
    }
    if (w >= 1080 && h >= 1920 && m <= 1500) {
        return {2, true};
    }
    // For example, 720 x 1280 with 1000 gives level 1 at half size.
    if ((w <= 1080 && h <= 1920 && m <= 1500) || (w < 1080 && h < 1920 && m < 1024)) {
        return {1, true};
    }
    return {5, false};
}

void LogResolution() {
    engine::Log::Info("Current Resolution is " + engine::Screen::CurrentResolution().ToString());
    engine::Log::Info("Current Height is " + std::to_string(engine::Screen::Height()) +
                      " Current Width is " + std::to_string(engine::Screen::Width()));
}

}  // namespace

void DeviceManager::Describe(engine::TypeDescription<DeviceManager>& type) {
    type.Field("targetFPS", &DeviceManager::targetFPS)
        .Field("screenNeverSleep", &DeviceManager::screenNeverSleep)
        .Field("defaultIos", &DeviceManager::defaultIos)
        .Field("iosSettings", &DeviceManager::iosSettings);
}

void DeviceManager::SetFullRes() {
    engine::Screen::SetResolution(engine::Screen::Width(), engine::Screen::Height(), true);
    LogResolution();
}

void DeviceManager::SetHalfRes() {
    // Integer division drops the remainder, so 1125 x 2436 becomes 562 x 1218.
    engine::Screen::SetResolution(engine::Screen::Width() / 2, engine::Screen::Height() / 2, true);
    LogResolution();
}

void DeviceManager::Awake() {
    // Zero counts as not set and becomes 30.
    if (targetFPS == 0) {
        targetFPS = 30;
    }
    if (screenNeverSleep) {
        engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    }
    // Replaces the authored rate, so it has to come before the rate is handed to the application.
    if (!engine::Application::IsMobilePlatform()) {
        targetFPS = 60;
    }
    engine::Application::SetTargetFrameRate(targetFPS);
    if (!GetGameObject()->GetWorld().Service<DeviceQualityChoice>().hasRun) {
        SetQuality();
    }
}

void DeviceManager::SetQuality() {
    // Marked before the switch, so platforms without a case count as done as well.
    GetGameObject()->GetWorld().Service<DeviceQualityChoice>().hasRun = true;
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::Android: {
            const int memory = engine::SystemInfo::SystemMemorySize();
            const AndroidQuality choice =
                ChooseAndroidQuality(engine::Screen::Width(), engine::Screen::Height(), memory);
            SetQualityLevel(choice.level);
            if (choice.halfRes) {
                SetHalfRes();
            } else {
                SetFullRes();
            }
            engine::Log::Info("Current System Memory: " + std::to_string(memory), Name());
            break;
        }
        case engine::RuntimePlatform::IPhonePlayer:
            if (defaultIos.halfRes) {
                SetHalfRes();
            } else {
                SetFullRes();
            }
            SetQualityLevel(defaultIos.quality);
            break;
        default:
            break;
    }
}

void DeviceManager::SetQualityLevel(int level) {
    engine::Log::Info("Setting Quality Level " + std::to_string(level));
    engine::QualitySettings::SetQualityLevel(level);
}

}  // namespace VarnLibrary
