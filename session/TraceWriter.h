#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "core/GameEvents.h"

namespace engine {
class LogSink;
class World;
}  // namespace engine

namespace session {

// Writes what a world's game does as JSON lines while it lives: every record published on the
// bus, with all its fields, and every log line, each with the frame and the game time. Only
// values of the game go in, never the wall clock, so a replayed session writes the same bytes.
// The world must be current when the writer is made and outlive it. It becomes the thread's
// log sink and passes each entry on to the sink it replaced.
class TraceWriter {
  public:
    TraceWriter(engine::World& world, std::ostream& out);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

  private:
    class LogTee;

    void WriteRecord(const GameEvents::RecordRef& record);

    engine::World& world_;
    std::ostream& out_;
    MulticastEvent<const GameEvents::RecordRef&>& published_;
    std::uint64_t handler_;
    std::shared_ptr<engine::LogSink> previousSink_;
};

}  // namespace session
