#pragma once

#include <optional>
#include <string_view>

namespace session {

enum class BotKind { Perfect, Human, Novice, Idle };

// How a bot plays: how soon it presses after a prompt, how often it gets it wrong, how fast it
// taps in the final jump, how long it looks at a screen before pressing on it, and whether it
// watches a video for the multiplied reward.
struct BotProfile {
    // The delay after a prompt: normally distributed around the mean, never below the floor.
    float reactionMean = 0.0f;
    float reactionSpread = 0.0f;
    float reactionFloor = 0.0f;
    // Chances, per prompt, of pressing another move and of not pressing at all.
    float wrongPress = 0.0f;
    float missedPress = 0.0f;
    // Taps in the final jump (0: none) and the time taken on a screen, in seconds.
    float tapInterval = 0.0f;
    float lookSeconds = 0.0f;
    // Chance of watching a rewarded video when the claim asks for one.
    float watchesVideo = 0.0f;
    // Presses the move buttons at all.
    bool pressesMoves = true;
};

// perfect: a fixed short delay, no mistakes; human: a spread of delays with occasional wrong or
// missed presses; novice: slower, with more mistakes; idle: never presses a move button (it
// still goes through the screens, so a session goes on).
const BotProfile& ProfileOf(BotKind kind);

std::string_view ToString(BotKind kind);
std::optional<BotKind> ParseBotKind(std::string_view name);

}  // namespace session
