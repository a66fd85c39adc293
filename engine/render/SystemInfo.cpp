/*
 * Keeps the memory size reported to the game as a service of the current world, so setting it
 * affects that world alone.
 */
#include "engine/render/SystemInfo.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

struct SystemInfoData {
    int systemMemorySize = 4096;
};

SystemInfoData& Data() {
    return World::Current().Service<SystemInfoData>();
}

}  // namespace

int SystemInfo::SystemMemorySize() {
    return Data().systemMemorySize;
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
    // Zero is accepted; a refused value leaves the stored one as it was.
    if (megabytes < 0) {
        Log::Error(fmt::format("SystemInfo: a memory size of {} MB is not valid; keeping {} MB",
                               megabytes, SystemMemorySize()));
        return;
    }
    Data().systemMemorySize = megabytes;
}

}  // namespace engine
