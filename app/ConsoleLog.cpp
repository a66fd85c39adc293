/*
 * Swaps the current log sink for one that passes on everything but information to stderr, and puts
 * the previous sink back on destruction, so nested instances must end in reverse order.
 */
#include "app/ConsoleLog.h"

namespace frostline {
namespace {

class WarningsAndErrors final : public engine::LogSink {
  public:
    void Write(const engine::LogEntry& entry) override {
        if (entry.level != engine::LogLevel::Info) {
            stderr_.Write(entry);
        }
    }

  private:
    engine::StderrSink stderr_;
};

}  // namespace

ConsoleLog::ConsoleLog() : previous_(engine::Log::Sink()) {
    engine::Log::SetSink(std::make_shared<WarningsAndErrors>());
}

ConsoleLog::~ConsoleLog() {
    engine::Log::SetSink(previous_);
}

}  // namespace frostline
