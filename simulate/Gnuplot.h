#pragma once

#include <filesystem>
#include <string>

namespace simulate {

// What came of drawing: drawn; not drawn as gnuplot is not installed; or failed. The problem is
// one line that says why not.
struct PlotOutcome {
    enum class Status { Drawn, NoGnuplot, Failed };
    Status status = Status::Failed;
    std::string problem;

    bool Drawn() const { return status == Status::Drawn; }
};

// Runs gnuplot on a script file of the folder, in that folder, so the script names its data
// and output files by plain relative names. No shell is involved. gnuplot's messages go to
// gnuplot.log beside the script, which stays only when gnuplot failed.
PlotOutcome RunGnuplot(const std::filesystem::path& folder, const std::string& script);

}  // namespace simulate
