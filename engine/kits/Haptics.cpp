/*
 * Appends each request to a list that grows until ClearPlayed empties it, stamped with the world's
 * unscaled time at the moment of the call.
 */
#include "engine/kits/Haptics.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {

Haptics::Haptics(World& world) : world_(world) {}

void Haptics::Play(HapticType type, bool fallbackToVibration, bool controllerRumble) {
    played_.push_back(
        HapticPlay{type, fallbackToVibration, controllerRumble, world_.GetClock().unscaledTime});
    if (verbose_) {
        Log::Info(fmt::format("Haptics: {}", ToString(type)));
    }
}

}  // namespace engine
