/*
 * Subscribes to the published records and stands in as the log sink, writing each record or log
 * entry to the stream as one JSON line. The lines are put together by hand from LinePrefix, which
 * opens the object, and values already turned into JSON text. The destructor undoes both hooks, so
 * writers on one thread must end in the reverse order of their making.
 */
#include "session/TraceWriter.h"

#include <ostream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "session/RecordFields.h"

namespace session {
namespace {

using Json = nlohmann::ordered_json;

// "frame" and "time" first, as every line begins.
std::string LinePrefix(const engine::World& world) {
    const engine::Clock& clock = world.GetClock();
    // Doubled braces are fmt's escape for one. The object stays open for the caller to close:
    // {"frame":30,"time":0.5,
    return fmt::format(R"({{"frame":{},"time":{},)", clock.frameCount, Json(clock.time).dump());
}

std::string Text(std::string_view text) {
    // The result includes its quotes. Invalid UTF-8 is replaced, so an odd message cannot make
    // logging throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// Refers back to the writer, so it must be out of the log before the writer is gone.
class TraceWriter::LogTee final : public engine::LogSink {
  public:
    LogTee(TraceWriter& trace, std::shared_ptr<engine::LogSink> next)
        : trace_(trace), next_(std::move(next)) {}

    void Write(const engine::LogEntry& entry) override {
        trace_.out_ << LinePrefix(trace_.world_) << R"("log":)" << Text(ToString(entry.level))
                    << R"(,"message":)" << Text(entry.message) << R"(,"context":)"
                    << Text(entry.context) << "}\n";
        if (next_) {
            next_->Write(entry);
        }
    }

  private:
    TraceWriter& trace_;
    std::shared_ptr<engine::LogSink> next_;
};

TraceWriter::TraceWriter(engine::World& world, std::ostream& out)
    : world_(world),
      out_(out),
      published_(GameEvents::RecordPublished()),
      handler_(
          published_.Add([this](const GameEvents::RecordRef& record) { WriteRecord(record); })),
      previousSink_(engine::Log::Sink()) {
    engine::Log::SetSink(std::make_shared<LogTee>(*this, previousSink_));
}

TraceWriter::~TraceWriter() {
    engine::Log::SetSink(previousSink_);
    published_.Remove(handler_);
    out_.flush();
}

void TraceWriter::WriteRecord(const GameEvents::RecordRef& record) {
    out_ << LinePrefix(world_) << R"("record":")" << RecordName(record) << R"(","fields":)"
         << RecordFieldsJson(record) << "}\n";
}

}  // namespace session
