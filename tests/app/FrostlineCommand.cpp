/*
 * Runs the frostline program in a child process and hands back its exit code and what it printed.
 * RunFrostline forks, the child points its output at two temporary files and becomes the program
 * in Exec, and the parent waits before it reads them. The temporary folder lasts until
 * RunFrostline returns, so the contents are copied into the result.
 */
#include "tests/app/FrostlineCommand.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/engine/storage/TempDirectory.h"

namespace frostline::test {
namespace {

// A file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void Exec(const std::vector<std::string>& arguments,
                       const std::filesystem::path& defaultDataDir,
                       const std::filesystem::path& out, const std::filesystem::path& err) {
    // Files rather than pipes: a long log cannot block the child.
    const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (outFile < 0 || errFile < 0 || ::dup2(outFile, STDOUT_FILENO) < 0 ||
        ::dup2(errFile, STDERR_FILENO) < 0 ||
        ::setenv("FROSTLINE_DATA_DIR", defaultDataDir.c_str(), 1) != 0) {
        // _exit skips the exit handlers and stdio buffers inherited from the test process, which
        // exit would run and flush a second time.
        _exit(127);
    }
    std::string program = FROSTLINE_COMMAND;
    std::vector<char*> argv = {program.data()};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    _exit(127);
}

}  // namespace

CommandResult RunFrostline(const std::vector<std::string>& arguments,
                           const std::filesystem::path& defaultDataDir) {
    const engine::test::TempDirectory outputs;
    const auto out = outputs / "out";
    const auto err = outputs / "err";
    CommandResult result;
    const pid_t child = ::fork();
    if (child == 0) {
        Exec(arguments, defaultDataDir, out, err);
    }
    int status = 0;
    // exitCode stays -1 when the fork fails or a signal ends the child.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    result.out = Contents(out);
    result.err = Contents(err);
    return result;
}

}  // namespace frostline::test
