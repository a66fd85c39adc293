/*
 * Writes a run's results to its folder in two phases. While players are added, their rows go
 * straight to the open CSV files and into a running summary. Finishing closes those files, builds
 * the summary and writes the JSON, the plots and the HTML page from it.
 */
#include "simulate/SimulationOutput.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "simulate/HtmlReport.h"
#include "simulate/Plots.h"
#include "simulate/RecordCsv.h"
#include "simulate/SummaryJson.h"

namespace simulate {
namespace {

std::ofstream Open(const std::filesystem::path& file) {
    // Binary mode keeps line ends the same on every platform, and an earlier result is
    // overwritten.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        throw std::runtime_error(
            fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
    }
    return out;
}

void Close(std::ofstream& out, const std::filesystem::path& file) {
    // Closing flushes the buffer, so a full disk may show only now; the check also catches errors
    // from earlier writes.
    out.close();
    if (out.fail()) {
        throw std::runtime_error(fmt::format("could not write all of {}", file.string()));
    }
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out = Open(file);
    out << text;
    Close(out, file);
}

}  // namespace

SimulationOutput::SimulationOutput(std::filesystem::path folder, RunInfo run)
    : folder_(std::move(folder)), run_(std::move(run)) {
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(folder_, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot create the output folder {}: {}",
                                             folder_.string(), error.message()));
    }
    levels_ = Open(folder_ / "levels.csv");
    players_ = Open(folder_ / "players.csv");
    levels_ << LevelsHeader();
    players_ << PlayersHeader();
}

void SimulationOutput::Add(const PlayerRecord& player) {
    for (const LevelRow& row : player.levels) {
        levels_ << LevelLine(player.number, row);
    }
    players_ << PlayerLine(player);
    summary_.Add(player);
    stuckPlayers_ += player.Finished() ? 0 : 1;
}

PlotOutcome SimulationOutput::Finish() {
    Close(levels_, folder_ / "levels.csv");
    Close(players_, folder_ / "players.csv");
    const Summary summary = summary_.Build();
    Write(folder_ / "summary.json", SummaryJson(run_, summary));
    PlotOutcome plots;
    // A failure in drawing becomes an outcome instead of ending the run, so the report is still
    // written.
    try {
        plots = DrawPlots(folder_, run_, summary);
    } catch (const std::exception& error) {
        plots = {PlotOutcome::Status::Failed, error.what()};
    }
    // Comes last because the page takes the plots' outcome.
    Write(folder_ / "index.html", HtmlReport(run_, summary, plots));
    return plots;
}

}  // namespace simulate
