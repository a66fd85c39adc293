/*
 * Adds up graded presses and level results, and writes a level or a run's totals as a single line
 * of JSON. Both ToJson overloads build an ordered object, take its grades part from GradesJson and
 * pass it to Line, so keys come out in the order they are written here.
 */
#include "session/LevelSummary.h"

#include <cstddef>

#include <nlohmann/json.hpp>

namespace session {
namespace {

using Json = nlohmann::ordered_json;

void Add(MoveGrades& sum, const MoveGrades& grades) {
    sum.perfect += grades.perfect;
    sum.good += grades.good;
    sum.average += grades.average;
    sum.fall += grades.fall;
}

// Grades are keyed by move name instead of index; kMoveNames and the array both have three
// entries, so one index serves both.
Json GradesJson(const std::array<MoveGrades, 3>& grades) {
    Json byMove = Json::object();
    for (std::size_t move = 0; move < grades.size(); ++move) {
        const MoveGrades& g = grades[move];
        byMove[LevelSummary::kMoveNames[move]] = {
            {"perfect", g.perfect}, {"good", g.good}, {"average", g.average}, {"fall", g.fall}};
    }
    return byMove;
}

// An indent of -1 keeps the output on one line. The replace handler turns invalid UTF-8, say in a
// stage name, into the replacement character, where the default handler would throw.
std::string Line(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

MoveGrades LevelSummary::Total() const {
    MoveGrades total;
    for (const MoveGrades& move : grades) {
        Add(total, move);
    }
    return total;
}

// Stage, multiplier points, upgrades and owned counts describe a single level and are left out of
// the totals.
LevelTotals Sum(const std::vector<LevelSummary>& levels) {
    LevelTotals totals;
    for (const LevelSummary& level : levels) {
        ++totals.levels;
        for (std::size_t move = 0; move < level.grades.size(); ++move) {
            Add(totals.grades[move], level.grades[move]);
        }
        totals.coins += level.coins;
        totals.reward += level.reward;
        totals.spent += level.spent;
        totals.gameSeconds += level.gameSeconds;
        // Assigned, not added, so the levels must come in order of play: balances of 120 then 90
        // give 90, and an empty list leaves 0.
        totals.balance = level.balance;
        totals.rewardedVideos += level.rewardedVideos;
        totals.interstitials += level.interstitials;
    }
    return totals;
}

// The multiplier is derived on writing, so 4 points appear as multiplier 5. The upgrade names rely
// on the array order that LevelTally::Finish fills in.
std::string ToJson(const LevelSummary& level) {
    return Line({{"level", level.level},
                 {"stage", level.stage},
                 {"kind", level.kind},
                 {"grades", GradesJson(level.grades)},
                 {"coins", level.coins},
                 {"reward", level.reward},
                 {"spent", level.spent},
                 {"multiplier", level.Multiplier()},
                 {"multiplierPoints", level.multiplierPoints},
                 {"maxMultiplierPoints", level.maxMultiplierPoints},
                 {"gameSeconds", level.gameSeconds},
                 {"balance", level.balance},
                 {"upgrades",
                  {{"Accuracy", level.upgrades[0]},
                   {"GemValue", level.upgrades[1]},
                   {"OfflineEarnings", level.upgrades[2]}}},
                 {"skinsOwned", level.skinsOwned},
                 {"tricksOwned", level.tricksOwned},
                 {"rewardedVideos", level.rewardedVideos},
                 {"interstitials", level.interstitials}});
}

std::string ToJson(const LevelTotals& totals) {
    return Line({{"totals",
                  {{"levels", totals.levels},
                   {"grades", GradesJson(totals.grades)},
                   {"coins", totals.coins},
                   {"reward", totals.reward},
                   {"spent", totals.spent},
                   {"gameSeconds", totals.gameSeconds},
                   {"balance", totals.balance},
                   {"rewardedVideos", totals.rewardedVideos},
                   {"interstitials", totals.interstitials}}}});
}

}  // namespace session
