#pragma once

#include <memory>

#include "engine/log/Log.h"

namespace bench {

// Drops log lines while it lives, so a game's expected messages do not time the terminal.
class QuietLog {
  public:
    QuietLog() : previous_(engine::Log::Sink()) {
        engine::Log::SetSink(std::make_shared<Discard>());
    }
    ~QuietLog() { engine::Log::SetSink(previous_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

  private:
    class Discard final : public engine::LogSink {
      public:
        void Write(const engine::LogEntry&) override {}
    };
    std::shared_ptr<engine::LogSink> previous_;
};

}  // namespace bench
