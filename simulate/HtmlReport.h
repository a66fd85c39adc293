#pragma once

#include <string>

#include "simulate/Gnuplot.h"
#include "simulate/RunInfo.h"
#include "simulate/Summary.h"

namespace simulate {

// index.html: the run, the plots (linked from plots/, or why there are none) and the summary
// tables, in one page that needs nothing from the network.
std::string HtmlReport(const RunInfo& run, const Summary& summary, const PlotOutcome& plots);

}  // namespace simulate
