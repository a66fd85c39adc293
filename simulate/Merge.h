#pragma once

#include <filesystem>
#include <vector>

#include "simulate/Gnuplot.h"

namespace simulate {

struct MergeResult {
    int shards = 0;
    int players = 0;
    int stuckPlayers = 0;
    PlotOutcome plots;
};

// Combines the result folders of a run's shards into the result the whole run would have
// written. Everything is read and checked first (one run: same players, levels, bots, shop,
// seed and content; every shard once; rows that belong to their shard), so a bad set of
// folders throws std::runtime_error naming the folder and the problem before anything is
// written to out.
MergeResult MergeShards(const std::vector<std::filesystem::path>& shards,
                        const std::filesystem::path& out);

}  // namespace simulate
