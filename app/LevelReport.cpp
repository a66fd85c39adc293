/*
 * Formats played levels for people as an aligned table, or for programs as JSON lines. Both forms
 * go through the levels in order and end with one entry for the sum, so an empty list still gives
 * that last entry.
 */
#include "app/LevelReport.h"

#include <ostream>
#include <string>

#include <fmt/format.h>

namespace frostline {
namespace {

// The heading, the level rows and the totals row share these twelve columns, so a column added
// here needs a value in all three calls. The widths are minimums: longer text is not cut but
// pushes the rest of its row to the right.
constexpr const char* kRow =
    "{:>5}  {:<8} {:<5} {:>9} {:>9} {:>9} {:>6} {:>6} {:>5} {:>3} {:>7} {:>8}\n";

void Header(std::ostream& out) {
    out << "grades per move: perfect/good/average/fall\n";
    out << fmt::format(kRow, "level", "stage", "kind", "spin", "jump", "crouch", "coins", "reward",
                       "spent", "x", "time", "balance");
}

}  // namespace

std::string GradesText(const session::MoveGrades& grades) {
    return fmt::format("{}/{}/{}/{}", grades.perfect, grades.good, grades.average, grades.fall);
}

void PrintLevelTable(std::ostream& out, const std::vector<session::LevelSummary>& levels) {
    Header(out);
    for (const session::LevelSummary& level : levels) {
        // Grades 0, 1 and 2 stand under spin, jump and crouch. The time is made into text first,
        // so 83.42 becomes "83.4s" and is aligned with its unit.
        out << fmt::format(kRow, level.level, level.stage, level.kind, GradesText(level.grades[0]),
                           GradesText(level.grades[1]), GradesText(level.grades[2]), level.coins,
                           level.reward, level.spent, level.Multiplier(),
                           fmt::format("{:.1f}s", level.gameSeconds), level.balance);
    }
    const session::LevelTotals totals = session::Sum(levels);
    out << fmt::format(kRow, "total", fmt::format("{} levels", totals.levels), "",
                       GradesText(totals.grades[0]), GradesText(totals.grades[1]),
                       GradesText(totals.grades[2]), totals.coins, totals.reward, totals.spent, "",
                       fmt::format("{:.1f}s", totals.gameSeconds), totals.balance);
}

void PrintLevelJson(std::ostream& out, const std::vector<session::LevelSummary>& levels) {
    for (const session::LevelSummary& level : levels) {
        out << session::ToJson(level) << '\n';
    }
    // The last line is the totals, so a reader must not take every line for a level.
    out << session::ToJson(session::Sum(levels)) << '\n';
}

}  // namespace frostline
