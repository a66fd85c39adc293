/*
 * Keeps a list of actions, each due at a game time, at a frame or in every step, and runs the due
 * ones in the order they were added. The scheduler owns the entries, while subscriptions refer to
 * them weakly. Cancelling just marks an entry; marked entries are skipped, then swept out after
 * the actions have run.
 */
#include "engine/loop/StreamScheduler.h"

#include <algorithm>

#include "engine/loop/World.h"

namespace engine {

std::shared_ptr<StreamScheduler::Entry> StreamScheduler::Add(Kind kind, double time,
                                                             std::int64_t frame,
                                                             std::function<void()> action) {
    auto entry = std::make_shared<Entry>();
    entry->kind = kind;
    entry->time = time;
    entry->frame = frame;
    entry->action = std::move(action);
    entries_.push_back(entry);
    return entry;
}

Subscription StreamScheduler::Subscribe(Kind kind, double time, std::int64_t frame,
                                        std::function<void()> action) {
    // The weak pointer lets a subscription outlive its entry without keeping the action's captures
    // alive.
    return Subscription(std::weak_ptr<Connection>(Add(kind, time, frame, std::move(action))));
}

Subscription StreamScheduler::AtGameTime(double time, std::function<void()> action) {
    return Subscribe(Kind::GameTime, time, 0, std::move(action));
}

Subscription StreamScheduler::AfterSeconds(float seconds, std::function<void()> action) {
    return AtGameTime(world_.GetClock().time + seconds, std::move(action));
}

Subscription StreamScheduler::AtFrame(std::int64_t frame, std::function<void()> action) {
    return Subscribe(Kind::Frame, 0.0, frame, std::move(action));
}

Subscription StreamScheduler::EveryStep(std::function<void()> action) {
    return Subscribe(Kind::Every, 0.0, 0, std::move(action));
}

// Hands out no subscription, so the caller cannot cancel the action.
void StreamScheduler::PostAtFrame(std::int64_t frame, std::function<void()> action) {
    Add(Kind::Frame, 0.0, frame, std::move(action));
}

std::size_t StreamScheduler::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->cancelled; }));
}

void StreamScheduler::Tick() {
    const Clock& clock = world_.GetClock();
    // Entries added during the step wait for the next one; the entries themselves stay put
    // while the list grows, and removal waits for the end of the step.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = entries_[i].get();
        if (entry->cancelled) {
            continue;
        }
        // Frames compare with >=, so an action asked for at frame 5 when the count is already 8
        // runs in the next step instead of being lost.
        const bool due =
            entry->kind == Kind::Every ||
            (entry->kind == Kind::GameTime && clock.time + kClockTolerance >= entry->time) ||
            (entry->kind == Kind::Frame && clock.frameCount >= entry->frame);
        if (!due) {
            continue;
        }
        if (entry->kind == Kind::Every) {
            entry->action();
        } else {
            // Marked before the call, so the subscription already reads as disconnected inside the
            // action. Moving the action into a local releases its captures as soon as it has run.
            entry->cancelled = true;
            auto action = std::move(entry->action);
            action();
        }
    }
    // Removed entries may hold the last reference to a stream's state, whose release can
    // cancel further entries: take them out first, release them after.
    std::vector<std::shared_ptr<Entry>> finished;
    for (auto& entry : entries_) {
        if (entry->cancelled) {
            // The move leaves a null pointer in the list, which the erase below looks for. Entries
            // cancelled while finished is released stay marked until the next sweep.
            finished.push_back(std::move(entry));
        }
    }
    std::erase(entries_, nullptr);
}

}  // namespace engine
