#include "simulate/PlayerSetup.h"

#include <array>
#include <cstddef>

namespace simulate {
namespace {

constexpr std::array<std::string_view, 4> kNames = {"perfect", "human", "novice", "mix"};

// SplitMix64's finaliser: neighbouring player numbers get unrelated seeds.
std::uint64_t Mix64(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A mixed crowd, by shares out of 100: most players are casual, some new to the game, a few
// play flawlessly.
session::BotKind MixedBot(std::uint64_t draw) {
    const std::uint64_t share = draw % 100;
    if (share < 60) {
        return session::BotKind::Human;
    }
    return share < 90 ? session::BotKind::Novice : session::BotKind::Perfect;
}

// Players start on days spread over a year from 2026-01-01, each at its own time of day.
std::chrono::sys_seconds StartTime(std::uint64_t draw) {
    constexpr std::chrono::sys_days kFirstDay{std::chrono::year{2026} / 1 / 1};
    constexpr std::uint64_t kYear = 365ull * 24 * 60 * 60;
    return std::chrono::sys_seconds{kFirstDay} + std::chrono::seconds{draw % kYear};
}

}  // namespace

std::string_view ToString(BotChoice choice) {
    return kNames[static_cast<std::size_t>(choice)];
}

std::optional<BotChoice> ParseBotChoice(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<BotChoice>(i);
        }
    }
    return std::nullopt;
}

PlayerSetup SetUpPlayer(std::uint64_t simulationSeed, BotChoice bots, int number) {
    const std::uint64_t base =
        Mix64(simulationSeed * 0x9e3779b97f4a7c15ull + static_cast<std::uint64_t>(number) + 1);
    PlayerSetup player;
    player.number = number;
    player.seed = static_cast<std::uint32_t>(base >> 32);
    player.bot =
        bots == BotChoice::Mix ? MixedBot(Mix64(base ^ 1)) : *session::ParseBotKind(ToString(bots));
    player.utcTime = StartTime(Mix64(base ^ 2));
    return player;
}

}  // namespace simulate
