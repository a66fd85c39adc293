/*
 * Writes a simulation run and its summary as JSON text, and reads the run's parameters back from
 * such a file. SummaryJson builds the levels, stages and first unlocks one after another and joins
 * them under the run block, which ToJson fills from RunInfo. ReadRunInfo looks up the same seven
 * keys under "run", so a key renamed on one side has to be renamed on the other. The ordered JSON
 * type keeps keys in the order they are added, which fixes the layout of the text.
 */
#include "simulate/SummaryJson.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace simulate {
namespace {

using Json = nlohmann::ordered_json;

// Keeps two decimals: 12.3456 becomes 1234.56, rounds to 1235 and comes back as 12.35.
double Rounded(double value) {
    return std::round(value * 100.0) / 100.0;
}

Json ToJson(const Distribution& distribution, Metric metric) {
    // Seconds are counted in hundredths.
    const double scale = metric == Metric::Seconds ? 100.0 : 1.0;
    // Unscaled values stay integers, so 250 is written as 250 and not 250.0; a time of 1234
    // hundredths is written as 12.34.
    const auto value = [scale](std::int64_t v) -> Json {
        if (scale == 1.0) {
            return v;
        }
        return static_cast<double>(v) / scale;
    };
    // The mean is scaled before it is rounded; the other way round, seconds could show four
    // decimals.
    return Json{{"p10", value(distribution.p10)}, {"p25", value(distribution.p25)},
                {"p50", value(distribution.p50)}, {"p75", value(distribution.p75)},
                {"p90", value(distribution.p90)}, {"mean", Rounded(distribution.mean / scale)}};
}

Json ToJson(const RunInfo& run) {
    return Json{{"players", run.players},    {"levels", run.levels},
                {"bot", ToString(run.bots)}, {"shop", session::ToString(run.shop)},
                {"seed", run.seed},          {"shard", ToString(run.shard)},
                {"content", run.content}};
}

}  // namespace

std::string SummaryJson(const RunInfo& run, const Summary& summary) {
    Json levels = Json::array();
    for (const LevelSummaryStats& level : summary.levels) {
        // The player count comes from the Balance distribution, so it speaks for the level as long
        // as the metrics are filled together.
        Json entry{{"level", level.level}, {"players", level.Of(Metric::Balance).count}};
        for (int metric = 0; metric < kMetrics; ++metric) {
            entry[std::string(NameOf(static_cast<Metric>(metric)))] = ToJson(
                level.metrics[static_cast<std::size_t>(metric)], static_cast<Metric>(metric));
        }
        levels.push_back(std::move(entry));
    }
    Json stages = Json::object();
    for (const auto& [name, stage] : summary.stages) {
        Json multipliers = Json::object();
        for (const auto& [multiplier, count] : stage.multipliers) {
            // JSON keys are strings; walking the int map keeps them in numeric order, 2 before 10.
            multipliers[fmt::format("{}", multiplier)] = count;
        }
        stages[name] = Json{{"kind", stage.kind},
                            {"levels", stage.levels},
                            {"maxMultiplier", stage.maxMultiplier},
                            {"multipliers", std::move(multipliers)}};
    }
    Json firstUnlocks = Json::object();
    for (const auto& [level, players] : summary.firstUnlocks) {
        firstUnlocks[fmt::format("{}", level)] = players;
    }
    const Json json{{"run", ToJson(run)},
                    {"players", summary.players},
                    {"stuckPlayers", summary.stuckPlayers},
                    {"levelsPlayed", summary.levelsPlayed},
                    {"levels", std::move(levels)},
                    {"stages", std::move(stages)},
                    {"firstUnlock",
                     Json{{"levels", std::move(firstUnlocks)}, {"never", summary.neverUnlocked}}}};
    return json.dump(2) + '\n';
}

RunInfo ReadRunInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    // Parse errors, absent keys, wrong types and the unknown bot or shop below leave through the
    // one catch, which puts the file's name in front.
    try {
        const Json json = Json::parse(in);
        const Json& run = json.at("run");
        RunInfo info;
        info.players = run.at("players").get<int>();
        info.levels = run.at("levels").get<int>();
        const std::string bot = run.at("bot").get<std::string>();
        const std::string shop = run.at("shop").get<std::string>();
        const std::optional<BotChoice> bots = ParseBotChoice(bot);
        const std::optional<session::ShopPolicy> policy = session::ParseShopPolicy(shop);
        if (!bots || !policy) {
            throw std::runtime_error(
                fmt::format("the bot '{}' or the shop '{}' is unknown", bot, shop));
        }
        info.bots = *bots;
        info.shop = *policy;
        info.seed = run.at("seed").get<std::uint64_t>();
        info.shard = ParseShard(run.at("shard").get<std::string>());
        info.content = run.at("content").get<std::string>();
        return info;
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("{} does not describe a simulation run: {}", file.string(), error.what()));
    }
}

}  // namespace simulate
