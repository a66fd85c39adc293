/*
 * Decides whether a command may run on a content folder. The validator runs with the extra rules
 * given here, and its outcome is an unreadable folder, a clean report or a list of findings; only
 * the clean one lets the game start. The key map rule turns the loader's own log entries into
 * findings, so checking and playing use the same reading code.
 */
#include "app/ContentGate.h"

#include <iostream>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/JsonFile.h"
#include "engine/log/Log.h"
#include "frontend/input/KeyBindings.h"
#include "validation/ContentCheck.h"
#include "validation/LoadErrors.h"

namespace frostline {
namespace {

void CheckKeyBindings(validation::ContentCheck& check) {
    const validation::ContentFile* file =
        check.Folder().Find(validation::ContentFile::Kind::Settings, "keys");
    if (!file) {
        check.Report({engine::DisplayPath(check.Folder().Root() / "Settings" / "keys.json"), "",
                      "no such file", "the window's key map (docs/frontend.md, Input)"});
        return;
    }
    // The loader tells of problems through the log, so the capture collects them and the loaded
    // bindings are dropped. Each captured entry becomes a finding, whatever its level.
    engine::ScopedLogCapture capture;
    frontend::KeyBindings::Load(file->path);
    for (const engine::LogEntry& entry : capture.Capture().Entries()) {
        check.Report(
            validation::FindingFromLoadError(entry.message, check.Folder(), file->display));
    }
}

}  // namespace

std::vector<validation::ContentRule> CommandRules() {
    return {CheckKeyBindings};
}

std::filesystem::path ContentRoot(const std::string& assetsDir) {
    return assetsDir.empty() ? engine::AssetFolders::DefaultRoot()
                             : std::filesystem::path(assetsDir);
}

bool ContentCanRun(const std::string& assetsDir) {
    const std::filesystem::path root = ContentRoot(assetsDir);
    const validation::ValidationOutcome outcome = validation::ValidateContent(root, CommandRules());
    if (outcome.unreadable) {
        std::cerr << "frostline: cannot read the content folder: " << *outcome.unreadable << '\n';
        return false;
    }
    if (outcome.report.Clean()) {
        return true;
    }
    // Findings go through the log, one entry each, while the closing summary is written straight
    // to stderr. The summary repeats --assets when it was given, so the suggested command checks
    // the same folder.
    for (const validation::Finding& finding : outcome.report.All()) {
        engine::Log::Error(finding.Text());
    }
    std::cerr << "frostline: the content in " << engine::DisplayPath(root) << " has "
              << outcome.report.Count()
              << " problem(s), listed above; the game was not started (frostline validate"
              << (assetsDir.empty() ? "" : " --assets " + assetsDir) << " lists them by file)\n";
    return false;
}

}  // namespace frostline
