/*
 * Adds a handler to the event bus that logs one line for each record, and ties its removal to the
 * subscription member, so the handler lives as long as this object.
 */
#include "app/EventTrace.h"

#include <string>

#include "core/GameEvents.h"
#include "engine/log/Log.h"
#include "session/RecordFields.h"

namespace frostline {

EventTrace::EventTrace() {
    auto& published = GameEvents::RecordPublished();
    const auto handler = published.Add([](const GameEvents::RecordRef& record) {
        std::string line = "published " + std::string(session::RecordName(record));
        // A record without fields gives "{}", which is left out, so its line is just "published"
        // and the name.
        if (const std::string fields = session::RecordFieldsJson(record); fields != "{}") {
            line += " " + fields;
        }
        engine::Log::Info(line);
    });
    published_ = engine::Subscription([&published, handler] { published.Remove(handler); });
}

}  // namespace frostline
