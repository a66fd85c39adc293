#pragma once

#include <string>
#include <string_view>

namespace simulate {

// The part of a simulation one machine runs: the players whose number is index modulo count.
// The whole run is 0/1.
struct Shard {
    int index = 0;
    int count = 1;

    // At least one shard, and this one of them.
    bool Valid() const { return count >= 1 && index >= 0 && index < count; }
    bool Includes(int player) const { return player % count == index; }
    // The number of the shard's place-th player, from 0.
    int PlayerAt(int place) const { return index + place * count; }
    // The players of this shard among the run's first `players` numbers.
    int PlayersOf(int players) const;

    friend bool operator==(const Shard&, const Shard&) = default;
};

// "K/M" with 0 <= K < M. Throws std::invalid_argument naming the text and what is wrong.
Shard ParseShard(std::string_view text);
std::string ToString(const Shard& shard);

}  // namespace simulate
