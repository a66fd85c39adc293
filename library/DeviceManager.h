#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "library/IOSSettings.h"

namespace VarnLibrary {

// Fits the game to the device it runs on. On creation it asks the application for targetFPS
// (60 on a desktop) and keeps the screen awake. The first DeviceManager of a game also picks
// the graphics quality level and full or half resolution: on Android from the screen size and
// memory, on iOS from defaultIos. Later ones, as after a scene reload, leave both alone.
class DeviceManager : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<DeviceManager>& type);

    // Renders full screen at the screen's current size, or at half of it (rounded down), and
    // logs the result.
    static void SetFullRes();
    static void SetHalfRes();

    std::int32_t targetFPS = 30;
    bool screenNeverSleep = true;
    IOSSettings defaultIos;
    // Kept for content that lists its devices; the choice itself reads only defaultIos.
    std::vector<IOSSettings> iosSettings = DefaultIosSettings();

  protected:
    void Awake() override;

  private:
    void SetQuality();
    static void SetQualityLevel(int level);
};

}  // namespace VarnLibrary
