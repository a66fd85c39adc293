#include "session/BotProfile.h"

#include <array>
#include <cstddef>

namespace session {
namespace {

constexpr std::array<std::string_view, 4> kNames = {"perfect", "human", "novice", "idle"};

// The perfect window is 0.3 s at the first accuracy level, good up to 0.45 s, average up to
// 0.6 s: a human's presses mostly land in the first two, a novice's spread over all three.
constexpr std::array<BotProfile, 4> kProfiles = {{
    {.reactionMean = 0.1f,
     .reactionFloor = 0.1f,
     .tapInterval = 0.1f,
     .lookSeconds = 0.25f,
     .watchesVideo = 1.0f},
    {.reactionMean = 0.3f,
     .reactionSpread = 0.09f,
     .reactionFloor = 0.15f,
     .wrongPress = 0.05f,
     .missedPress = 0.04f,
     .tapInterval = 0.18f,
     .lookSeconds = 0.8f,
     .watchesVideo = 0.5f},
    {.reactionMean = 0.42f,
     .reactionSpread = 0.14f,
     .reactionFloor = 0.2f,
     .wrongPress = 0.12f,
     .missedPress = 0.1f,
     .tapInterval = 0.35f,
     .lookSeconds = 1.5f,
     .watchesVideo = 0.2f},
    {.lookSeconds = 1.0f, .pressesMoves = false},
}};

}  // namespace

const BotProfile& ProfileOf(BotKind kind) {
    return kProfiles[static_cast<std::size_t>(kind)];
}

std::string_view ToString(BotKind kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

std::optional<BotKind> ParseBotKind(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<BotKind>(i);
        }
    }
    return std::nullopt;
}

}  // namespace session
