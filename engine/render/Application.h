#pragma once

#include "engine/render/RuntimePlatform.h"

namespace engine {

// Application-wide settings of the current world. The platform defaults to the desktop build
// this runs as; tests and simulations set a phone platform to take the phone code paths.
class Application {
  public:
    // Frames per second the game asks for; -1 is the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform();
    // Whether the game runs inside the authoring tool.
    static bool IsEditor();
};

}  // namespace engine
