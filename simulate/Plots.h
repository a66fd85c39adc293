#pragma once

#include <filesystem>
#include <span>

#include "simulate/Gnuplot.h"
#include "simulate/RunInfo.h"
#include "simulate/Summary.h"

namespace simulate {

struct PlotInfo {
    // The file name without extension: plots/<name>.png and plots/<name>.svg.
    const char* name;
    const char* title;
};

// Every plot the report shows, in its order.
std::span<const PlotInfo> Plots();

inline constexpr const char* kPlotFolder = "plots";

// Writes the plots' data files and the gnuplot script into <folder>/plots and draws them as
// PNG and SVG.
PlotOutcome DrawPlots(const std::filesystem::path& folder, const RunInfo& run,
                      const Summary& summary);

}  // namespace simulate
