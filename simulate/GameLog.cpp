/*
 * Counts equal log lines above or below Info level from several threads and lists them by
 * frequency. A ThreadSink makes a CountingSink its thread's log sink, which hands entries to
 * Count; Count and Lines share counts_ under mutex_.
 */
#include "simulate/GameLog.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <fmt/format.h>

namespace simulate {
namespace {

class CountingSink final : public engine::LogSink {
  public:
    explicit CountingSink(std::function<void(const engine::LogEntry&)> count)
        : count_(std::move(count)) {}
    void Write(const engine::LogEntry& entry) override {
        if (entry.level != engine::LogLevel::Info) {
            count_(entry);
        }
    }

  private:
    std::function<void(const engine::LogEntry&)> count_;
};

}  // namespace

GameLog::ThreadSink::ThreadSink(GameLog& log) : previous_(engine::Log::Sink()) {
    // The sink keeps a reference to the log, which must outlive it. Entries are not passed on to
    // the previous sink meanwhile.
    engine::Log::SetSink(std::make_shared<CountingSink>(
        [&log](const engine::LogEntry& entry) { log.Count(entry); }));
}

GameLog::ThreadSink::~ThreadSink() {
    engine::Log::SetSink(previous_);
}

void GameLog::Count(const engine::LogEntry& entry) {
    std::string line = fmt::format("[{}] {}", engine::ToString(entry.level), entry.message);
    if (!entry.context.empty()) {
        line += fmt::format(" ({})", entry.context);
    }
    // Taken only after the text is built, so threads wait on each other briefly.
    const std::lock_guard lock(mutex_);
    ++counts_[line];
}

std::vector<std::string> GameLog::Lines() const {
    std::vector<std::pair<std::string, int>> counted;
    {
        const std::lock_guard lock(mutex_);
        counted.assign(counts_.begin(), counts_.end());
    }
    // Being stable, the sort leaves lines with equal counts in the order counts_ gave them.
    std::stable_sort(counted.begin(), counted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> lines;
    for (const auto& [line, count] : counted) {
        lines.push_back(count == 1 ? line : fmt::format("{}, {} times", line, count));
    }
    return lines;
}

}  // namespace simulate
