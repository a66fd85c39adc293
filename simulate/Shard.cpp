/*
 * Parses and prints the K/M form of a shard and counts how many of a run's players fall to it.
 * Parsing checks the form first and the range second, so each mistake gets its own message.
 */
#include "simulate/Shard.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace simulate {
namespace {

bool ParseCount(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing characters and empty text fail; a minus sign passes here and is caught by Valid.
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

int Shard::PlayersOf(int players) const {
    // Rounds up: of 10 players, shard 1/4 has (10 - 1 + 3) / 4 = 3, namely 1, 5 and 9. With no
    // more players than the index, it has none.
    return players > index ? (players - index + count - 1) / count : 0;
}

Shard ParseShard(std::string_view text) {
    const std::size_t slash = text.find('/');
    Shard shard;
    if (slash == std::string_view::npos || !ParseCount(text.substr(0, slash), shard.index) ||
        !ParseCount(text.substr(slash + 1), shard.count)) {
        throw std::invalid_argument(
            fmt::format("the shard '{}' is not of the form K/M (e.g. 0/4)", text));
    }
    if (!shard.Valid()) {
        throw std::invalid_argument(
            fmt::format("the shard '{}' does not exist: K/M needs M of 1 or more and K from 0 "
                        "to M - 1",
                        text));
    }
    return shard;
}

std::string ToString(const Shard& shard) {
    return fmt::format("{}/{}", shard.index, shard.count);
}

}  // namespace simulate
