#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace simulate {

// The warnings and errors of every player's game, counted by text: thousands of games would
// otherwise bury the progress bar under the same lines. Each worker thread installs a
// GameLog::ThreadSink for as long as it plays.
class GameLog {
  public:
    class ThreadSink {
      public:
        explicit ThreadSink(GameLog& log);
        ~ThreadSink();
        ThreadSink(const ThreadSink&) = delete;
        ThreadSink& operator=(const ThreadSink&) = delete;

      private:
        std::shared_ptr<engine::LogSink> previous_;
    };

    // "[warning] text (context), 12 times", most frequent first.
    std::vector<std::string> Lines() const;

  private:
    void Count(const engine::LogEntry& entry);

    mutable std::mutex mutex_;
    std::map<std::string, int> counts_;
};

}  // namespace simulate
