/*
 * Rebuilds a whole run's result from its shard folders by parsing the records back and feeding
 * them to a new SimulationOutput. ReadShard checks a folder by itself, CheckSameRun compares it
 * with the first one, and MergeShards checks that the set is complete. Row callbacks report a bad
 * row with std::invalid_argument, which ReadRows turns into an error that says where it was. All
 * players are held in memory until the output is done, since the later steps work with pointers to
 * them.
 */
#include "simulate/Merge.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "simulate/Csv.h"
#include "simulate/RecordCsv.h"
#include "simulate/SimulationOutput.h"
#include "simulate/SummaryJson.h"

namespace simulate {
namespace {

// The folder is kept beside the data so that errors found while comparing shards can name it.
struct ShardResult {
    std::filesystem::path folder;
    RunInfo run;
    std::vector<PlayerRecord> players;
};

// Writes parsed fields back as one line through CsvLine, the common form in which headers and
// player rows are compared below.
std::string Joined(const std::vector<std::string>& fields) {
    CsvLine line;
    for (const std::string& field : fields) {
        line.Add(field);
    }
    return line.Text();
}

// Calls onRecord(fields) for every row of a result file after its header, turning a bad row
// into an error naming the file and line.
template <class OnRecord>
void ReadRows(const std::filesystem::path& file, const std::string& header, OnRecord onRecord) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    CsvReader reader(in, file.string());
    std::vector<std::string> fields;
    // An empty file has no first row, so it fails here with the same message as a file with other
    // columns.
    if (!reader.Next(fields) || Joined(fields) != header) {
        throw std::runtime_error(
            fmt::format("{} does not start with the columns of a simulation", file.string()));
    }
    while (reader.Next(fields)) {
        // Only std::invalid_argument is given a file and line; other exceptions leave as they were
        // thrown.
        try {
            onRecord(fields);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(
                fmt::format("{} line {}: {}", file.string(), reader.Line(), error.what()));
        }
    }
}

// Reads players.csv before levels.csv, because each level row is attached to a player already
// known. The closing comparison needs both files, as a player's line can be computed again only
// when its levels are in place.
ShardResult ReadShard(const std::filesystem::path& folder) {
    ShardResult shard{folder, ReadRunInfo(folder / "summary.json"), {}};
    const std::filesystem::path playersFile = folder / "players.csv";
    std::map<int, std::size_t> placeOf;
    // Runs parallel to shard.players: entry i is the text of the row that gave player i.
    std::vector<std::string> playerLines;
    ReadRows(playersFile, PlayersHeader(), [&](const std::vector<std::string>& fields) {
        PlayerRecord player = ParsePlayer(fields);
        if (!shard.run.shard.Includes(player.number) || player.number >= shard.run.players) {
            throw std::invalid_argument(fmt::format("player {} is not a player of shard {} of {}",
                                                    player.number, ToString(shard.run.shard),
                                                    shard.run.players));
        }
        // Numbers must rise strictly: after player 7, another 7 or a 5 is refused. This catches
        // duplicates by looking at the previous row alone.
        if (!shard.players.empty() && player.number <= shard.players.back().number) {
            throw std::invalid_argument(
                fmt::format("player {} is out of order or given twice", player.number));
        }
        // The index is taken before the push, so it is the place the player is about to get.
        placeOf[player.number] = shard.players.size();
        shard.players.push_back(std::move(player));
        playerLines.push_back(Joined(fields));
    });
    // The rows so far are distinct and belong to the shard, so a matching count means that no
    // player is absent.
    if (static_cast<int>(shard.players.size()) != shard.run.shard.PlayersOf(shard.run.players)) {
        throw std::runtime_error(fmt::format(
            "{} holds {} players where shard {} has {}", playersFile.string(), shard.players.size(),
            ToString(shard.run.shard), shard.run.shard.PlayersOf(shard.run.players)));
    }
    ReadRows(folder / "levels.csv", LevelsHeader(), [&](const std::vector<std::string>& fields) {
        NumberedLevel level = ParseLevel(fields);
        const auto place = placeOf.find(level.player);
        if (place == placeOf.end()) {
            throw std::invalid_argument(
                fmt::format("player {} is not in {}", level.player, playersFile.string()));
        }
        // Rows are appended as they come, so the order in the file becomes the order of the
        // player's levels.
        shard.players[place->second].levels.push_back(std::move(level.row));
    });
    // The totals of players.csv are sums of levels.csv: a difference means a damaged file.
    for (std::size_t i = 0; i < shard.players.size(); ++i) {
        // The line is computed from the parsed record and must equal the text read earlier, so
        // lost or altered level rows show up as a different total.
        if (PlayerLine(shard.players[i]) != playerLines[i]) {
            throw std::runtime_error(
                fmt::format("{}: the row of player {} does not agree with its levels in levels.csv",
                            playersFile.string(), shard.players[i].number));
        }
    }
    return shard;
}

// Shards of one run agree on everything but their index.
void CheckSameRun(const ShardResult& first, const ShardResult& other) {
    // Stops at the first difference. The values are compared and also printed, so enums are passed
    // through ToString.
    const auto differ = [&](std::string_view what, const auto& a, const auto& b) {
        if (a != b) {
            throw std::runtime_error(
                fmt::format("{} and {} are not shards of one run: their {} differ ({} and {})",
                            first.folder.string(), other.folder.string(), what, a, b));
        }
    };
    differ("seeds", first.run.seed, other.run.seed);
    differ("contents", first.run.content, other.run.content);
    differ("player counts", first.run.players, other.run.players);
    differ("level counts", first.run.levels, other.run.levels);
    differ("bots", ToString(first.run.bots), ToString(other.run.bots));
    differ("shop policies", session::ToString(first.run.shop), session::ToString(other.run.shop));
    differ("shard counts", first.run.shard.count, other.run.shard.count);
}

}  // namespace

MergeResult MergeShards(const std::vector<std::filesystem::path>& folders,
                        const std::filesystem::path& out) {
    if (folders.empty()) {
        throw std::runtime_error("no shard folders to merge");
    }
    std::vector<ShardResult> shards;
    for (const std::filesystem::path& folder : folders) {
        shards.push_back(ReadShard(folder));
    }
    // The map and the player list below point into shards, so that vector must not grow or move
    // from here on.
    std::map<int, const ShardResult*> byIndex;
    for (const ShardResult& shard : shards) {
        CheckSameRun(shards.front(), shard);
        const auto [seen, added] = byIndex.emplace(shard.run.shard.index, &shard);
        if (!added) {
            throw std::runtime_error(fmt::format("{} and {} are both shard {}",
                                                 seen->second->folder.string(),
                                                 shard.folder.string(), ToString(shard.run.shard)));
        }
    }
    const int count = shards.front().run.shard.count;
    // Duplicates are already refused, so this finds the gaps: with a count of 3 and shards 0 and 2
    // given, index 1 is reported as missing.
    for (int index = 0; index < count; ++index) {
        if (!byIndex.contains(index)) {
            throw std::runtime_error(fmt::format(
                "shard {}/{} is missing: the merge needs every shard of the run", index, count));
        }
    }

    std::vector<const PlayerRecord*> players;
    for (const ShardResult& shard : shards) {
        for (const PlayerRecord& player : shard.players) {
            players.push_back(&player);
        }
    }
    // Shards follow each other in the order the folders were given, so players are put back in
    // number order. Sorting pointers avoids moving the records themselves.
    std::sort(players.begin(), players.end(),
              [](const PlayerRecord* a, const PlayerRecord* b) { return a->number < b->number; });
    RunInfo run = shards.front().run;
    // The first shard's run information holds for all of them except for its shard, which is reset
    // so the merged result does not carry that one's index.
    run.shard = Shard{};
    SimulationOutput output(out, run);
    for (const PlayerRecord* player : players) {
        output.Add(*player);
    }
    MergeResult result;
    result.shards = count;
    result.players = static_cast<int>(players.size());
    // Finish comes after the last Add, once the output has seen all players.
    result.plots = output.Finish();
    result.stuckPlayers = output.StuckPlayers();
    return result;
}

}  // namespace simulate
