#pragma once

#include <memory>

#include "engine/log/Log.h"

namespace frostline {

// The log on the console of a command that shows its own output: warnings and errors go to
// stderr, information only to a trace. Installed for its lifetime.
class ConsoleLog {
  public:
    ConsoleLog();
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

  private:
    std::shared_ptr<engine::LogSink> previous_;
};

}  // namespace frostline
