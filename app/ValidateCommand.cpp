/*
 * Turns a content check into text or JSON lines and an exit code. AddValidateCommand has CLI11
 * store the command-line values in the caller's options; after parsing, Validate resolves the
 * folder, runs the check and hands the report to one of two printers. Findings go to stdout, the
 * message about an unreadable folder to stderr.
 */
#include "app/ValidateCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/ContentGate.h"
#include "engine/assets/JsonFile.h"

namespace frostline {
namespace {

void PrintText(const validation::ValidationReport& report, const std::string& folder) {
    for (const auto& [file, findings] : report.ByFile()) {
        std::cout << file << '\n';
        for (const validation::Finding& finding : findings) {
            // An empty path is shown as / so that the line still names a place; the JSON output
            // leaves it empty.
            std::cout << "  " << (finding.path.empty() ? "/" : finding.path) << ": "
                      << finding.problem;
            if (!finding.expected.empty()) {
                std::cout << " (expected " << finding.expected << ')';
            }
            std::cout << '\n';
        }
    }
    if (report.Clean()) {
        std::cout << "frostline validate: " << folder << " is clean\n";
    } else {
        std::cout << "frostline validate: " << report.Count() << " problem(s) in "
                  << report.ByFile().size() << " file(s) of " << folder << '\n';
    }
}

// One object per line and no summary, so a report without findings prints nothing. ordered_json
// keeps the keys in the order written here.
void PrintJsonLines(const validation::ValidationReport& report) {
    for (const validation::Finding& finding : report.All()) {
        const nlohmann::ordered_json line = {{"file", finding.file},
                                             {"path", finding.path},
                                             {"problem", finding.problem},
                                             {"expected", finding.expected}};
        // Content is UTF-8, but a message may quote a broken file's bytes.
        std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
}

}  // namespace

// CLI11 keeps references to the option fields and writes them during parsing, so options must live
// until then.
void AddValidateCommand(CLI::App& app, ValidateOptions& options) {
    auto* validate = app.add_subcommand(
        "validate", "Check a content folder without running the game; list what is wrong");
    validate->add_option("--assets", options.assetsDir,
                         "Content folder (holds Resources/ and Scenes/); default: the game's");
    validate->add_flag("--json", options.json, "Print the findings as JSON lines");
}

int Validate(const ValidateOptions& options) {
    const std::filesystem::path root = ContentRoot(options.assetsDir);
    const validation::ValidationOutcome outcome = validation::ValidateContent(root, CommandRules());
    // Checked before the report is used, so a folder that cannot be read is not printed as clean.
    if (outcome.unreadable) {
        std::cerr << "frostline validate: cannot read the content folder: " << *outcome.unreadable
                  << '\n';
        return 2;
    }
    if (options.json) {
        PrintJsonLines(outcome.report);
    } else {
        PrintText(outcome.report, engine::DisplayPath(root));
    }
    return outcome.report.Clean() ? 0 : 1;
}

}  // namespace frostline
