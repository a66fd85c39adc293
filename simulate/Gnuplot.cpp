/*
 * Starts gnuplot as a child process, waits for it to end and turns the way it ended into a
 * PlotOutcome. The folder change and the redirections are spawn file actions that happen in the
 * child alone, so the caller's working directory and streams stay as they are. The child fills the
 * log, and the parent reads it only after waiting.
 */
#include "simulate/Gnuplot.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include <fmt/format.h>

namespace simulate {
namespace {

constexpr const char* kLog = "gnuplot.log";

// The first line gnuplot complained with.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Passes over lines of nothing but blanks, tabs and carets, such as one that merely points
        // at a column.
        if (line.find_first_not_of(" \t^") != std::string::npos) {
            return line;
        }
    }
    return "no message";
}

}  // namespace

PlotOutcome RunGnuplot(const std::filesystem::path& folder, const std::string& script) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // File actions run in the order they were added, so this relative name already resolves inside
    // the folder.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, kLog, O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::string program = "gnuplot";
    std::string argument = script;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "gnuplot", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == ENOENT) {
        return {PlotOutcome::Status::NoGnuplot,
                "gnuplot is not installed, so no plots were drawn (scripts/setup installs it)"};
    }
    if (spawned != 0) {
        return {PlotOutcome::Status::Failed,
                fmt::format("cannot run gnuplot: {}", std::strerror(spawned))};
    }
    int status = 0;
    // A signal can interrupt the wait with EINTR while the child still runs, so it is repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const std::filesystem::path log = folder / kLog;
    // A child killed by a signal has no exit status and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {PlotOutcome::Status::Failed,
                fmt::format("gnuplot failed on {}: {} (all of it in {})",
                            (folder / script).string(), FirstLine(log), log.string())};
    }
    std::error_code ignored;
    std::filesystem::remove(log, ignored);
    return {PlotOutcome::Status::Drawn, {}};
}

}  // namespace simulate
