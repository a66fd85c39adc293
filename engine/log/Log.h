#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
    // What the message is about, usually the name of the object concerned; may be empty.
    std::string context;
};

// Receives every log entry of the thread's world.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Writes "[level] message (context)" lines to stderr.
class StderrSink final : public LogSink {
  public:
    void Write(const LogEntry& entry) override;
};

// Keeps entries in memory so tests can assert on them.
class CaptureSink final : public LogSink {
  public:
    void Write(const LogEntry& entry) override { entries_.push_back(entry); }
    const std::vector<LogEntry>& Entries() const { return entries_; }
    std::vector<std::string> Messages() const;
    bool Contains(std::string_view message) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
};

// The log of the current thread. Each thread starts with a stderr sink; tests and tools
// replace it. Sinks are shared so a caller can keep reading a capture it installed. The
// context names what a message is about (a component passes its Name()).
class Log {
  public:
    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    static void SetSink(std::shared_ptr<LogSink> sink);
    static std::shared_ptr<LogSink> Sink();
};

// Installs a capture sink for its lifetime and restores the previous sink afterwards.
class ScopedLogCapture {
  public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CaptureSink& Capture() { return *capture_; }
    std::vector<std::string> Messages() const { return capture_->Messages(); }
    bool Contains(std::string_view message) const { return capture_->Contains(message); }

  private:
    std::shared_ptr<CaptureSink> capture_;
    std::shared_ptr<LogSink> previous_;
};

}  // namespace engine
