/*
 * Checks the queue's rules for flushing when the delivery callback itself uses the queue. An event
 * leaves the queue when the callback returns true; a refusal stops the flush and keeps that event
 * and those behind it. The second flush then delivers the rest in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/EventQueue.h"

namespace VarnLibrary {
namespace {

EventData Named(const char* name) {
    EventData event;
    event.eventName = name;
    return event;
}

std::vector<std::string> Names(const EventQueue& queue) {
    std::vector<std::string> names;
    for (const EventData& event : queue.Events()) {
        names.push_back(event.eventName);
    }
    return names;
}

TEST(EventQueue, FlushLosesDuplicatesAndReordersNothing) {
    EventQueue queue;
    for (const char* name : {"a", "b", "c"}) {
        queue.Push(Named(name));
    }
    std::vector<std::string> delivered;
    // "a" queues another event and asks for a flush while one runs; "b" is refused.
    queue.Flush([&](const EventData& event) {
        if (event.eventName == "b") {
            return false;
        }
        delivered.push_back(event.eventName);
        if (event.eventName == "a") {
            queue.Push(Named("sent_meanwhile"));
            // This callback accepts everything, so if the nested flush ran, "b" and "c" would
            // vanish from the queue without appearing in delivered.
            queue.Flush([](const EventData&) { return true; });
        }
        return true;
    });
    EXPECT_EQ(delivered, std::vector<std::string>{"a"});
    // "b" was refused, "c" was not tried, and the event pushed during delivery waits at the end.
    EXPECT_EQ(Names(queue), (std::vector<std::string>{"b", "c", "sent_meanwhile"}));

    queue.Flush([&](const EventData& event) {
        delivered.push_back(event.eventName);
        return true;
    });
    EXPECT_EQ(delivered, (std::vector<std::string>{"a", "b", "c", "sent_meanwhile"}));
    EXPECT_TRUE(queue.Events().empty());
}

}  // namespace
}  // namespace VarnLibrary
