/*
 * Keeps the target frame rate and the platform as settings of a world: the static functions read
 * and write one ApplicationData, a service of World::Current(), so switching the current world
 * switches the values they see.
 */
#include "engine/render/Application.h"

#include "engine/loop/World.h"

namespace engine {
namespace {

struct ApplicationData {
    int targetFrameRate = -1;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

ApplicationData& Data() {
    return World::Current().Service<ApplicationData>();
}

}  // namespace

int Application::TargetFrameRate() {
    return Data().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Data().targetFrameRate = framesPerSecond;
}

RuntimePlatform Application::Platform() {
    return Data().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    Data().platform = platform;
}

// Both phone platforms count; the default LinuxPlayer gives false here and in IsEditor.
bool Application::IsMobilePlatform() {
    const RuntimePlatform platform = Platform();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

bool Application::IsEditor() {
    switch (Platform()) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::LinuxEditor:
            return true;
        default:
            return false;
    }
}

}  // namespace engine
