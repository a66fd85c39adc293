/*
 * Checks how a shard is read from text and how it divides the players. The division test goes
 * through small combinations and compares PlayersOf with a count made by asking Includes.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "simulate/Shard.h"

namespace simulate {
namespace {

TEST(ShardTest, ReadsKOfM) {
    EXPECT_EQ(ParseShard("0/1"), (Shard{0, 1}));
    EXPECT_EQ(ParseShard("3/4"), (Shard{3, 4}));
    EXPECT_EQ(ToString(ParseShard("12/100")), "12/100");
}

TEST(ShardTest, RefusesWhatIsNoShard) {
    // The index counts from 0 and must be below the count, so 2/2 is refused while 3/4 is taken.
    // Spaces and trailing text are not skipped.
    for (const char* text : {"3/2", "2/2", "1/0", "-1/2", "0/-1", "a/b", "1", "1/2/3", "", "/2",
                             "1/", " 1/2", "1/2x"}) {
        EXPECT_THROW(ParseShard(text), std::invalid_argument) << text;
    }
}

TEST(ShardTest, ShardsSplitThePlayersWithoutOverlap) {
    for (int count = 1; count <= 5; ++count) {
        // Includes no players at all, and fewer players than shards, where some shards stay empty.
        for (int players = 0; players <= 12; ++players) {
            int covered = 0;
            for (int index = 0; index < count; ++index) {
                const Shard shard{index, count};
                int members = 0;
                for (int player = 0; player < players; ++player) {
                    members += shard.Includes(player);
                }
                // PlayersOf must agree with Includes, as one gives the size of a shard and the
                // other its members.
                EXPECT_EQ(shard.PlayersOf(players), members) << index << "/" << count;
                covered += members;
            }
            EXPECT_EQ(covered, players);
        }
    }
}

}  // namespace
}  // namespace simulate
