#pragma once

#include <iosfwd>
#include <vector>

#include "session/LevelSummary.h"

namespace frostline {

// The levels of a played session as a table with a totals line, or as JSON lines.
void PrintLevelTable(std::ostream& out, const std::vector<session::LevelSummary>& levels);
void PrintLevelJson(std::ostream& out, const std::vector<session::LevelSummary>& levels);

// "3/1/0/0": perfect, good, average (stumbles included) and falls.
std::string GradesText(const session::MoveGrades& grades);

}  // namespace frostline
