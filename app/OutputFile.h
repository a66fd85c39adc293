#pragma once

#include <fstream>
#include <string>

namespace frostline {

// A file a command writes its output to. It is opened before the command does anything else,
// so a path that cannot be written fails the command before any work or any change to the save.
class OutputFile {
  public:
    // Throws std::runtime_error naming the path and why it cannot be written.
    explicit OutputFile(const std::string& path);

    std::ostream& Stream() { return out_; }
    // Flushes and closes; throws std::runtime_error when anything could not be written.
    void Close();

  private:
    std::string path_;
    std::ofstream out_;
};

}  // namespace frostline
