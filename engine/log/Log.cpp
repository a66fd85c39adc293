/*
 * Routes messages to a sink held per thread; a thread gets a stderr sink the first time it touches
 * the log. The level helpers funnel into one write function, which copies message and context into
 * an entry, so a sink may keep that entry after the caller's strings are gone. A scoped capture
 * swaps in a memory sink and later puts the earlier one back.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {
namespace {

// Returns a reference to the thread's own pointer, so SetSink can replace it by assignment.
std::shared_ptr<LogSink>& CurrentSink() {
    thread_local std::shared_ptr<LogSink> sink = std::make_shared<StderrSink>();
    return sink;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void StderrSink::Write(const LogEntry& entry) {
    std::cerr << '[' << ToString(entry.level) << "] " << entry.message;
    if (!entry.context.empty()) {
        std::cerr << " (" << entry.context << ')';
    }
    std::cerr << '\n';
}

std::vector<std::string> CaptureSink::Messages() const {
    std::vector<std::string> messages;
    messages.reserve(entries_.size());
    for (const auto& entry : entries_) {
        messages.push_back(entry.message);
    }
    return messages;
}

bool CaptureSink::Contains(std::string_view message) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& entry) { return entry.message == message; });
}

void Log::Info(std::string_view message, std::string_view context) {
    Write(LogLevel::Info, message, context);
}

void Log::Warning(std::string_view message, std::string_view context) {
    Write(LogLevel::Warning, message, context);
}

void Log::Error(std::string_view message, std::string_view context) {
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    auto& sink = CurrentSink();
    // A null sink is allowed and silences the thread's log.
    if (!sink) {
        return;
    }
    sink->Write(LogEntry{level, std::string(message), std::string(context)});
}

void Log::SetSink(std::shared_ptr<LogSink> sink) {
    CurrentSink() = std::move(sink);
}

std::shared_ptr<LogSink> Log::Sink() {
    return CurrentSink();
}

ScopedLogCapture::ScopedLogCapture()
    : capture_(std::make_shared<CaptureSink>()), previous_(Log::Sink()) {
    // previous_ was read in the initialiser list, before this line replaces the sink.
    Log::SetSink(capture_);
}

// Nested captures must end in reverse order, or an inner one would be reinstalled.
ScopedLogCapture::~ScopedLogCapture() {
    Log::SetSink(previous_);
}

}  // namespace engine
