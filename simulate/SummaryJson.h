#pragma once

#include <filesystem>
#include <string>

#include "simulate/RunInfo.h"
#include "simulate/Summary.h"

namespace simulate {

// summary.json: the run's parameters, then percentiles per level, multipliers per stage and
// the levels of first unlocks.
std::string SummaryJson(const RunInfo& run, const Summary& summary);

// The run's parameters from a summary.json. Throws std::runtime_error naming the file and what
// is missing.
RunInfo ReadRunInfo(const std::filesystem::path& file);

}  // namespace simulate
