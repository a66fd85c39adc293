/*
 * Keeps timed, frame-based and repeating actions in one list, which Tick scans in insertion order.
 * The scheduling methods turn their arguments into an entry through Add and return its handle.
 * Cancelling only marks an entry; Tick removes it later.
 */
#include "engine/rx/StreamScheduler.h"

#include "engine/loop/World.h"

namespace engine {

Disposable StreamScheduler::Add(Kind kind, double time, std::int64_t frame,
                                std::function<void()> action) {
    auto entry = std::make_shared<Entry>();
    entry->kind = kind;
    entry->time = time;
    entry->frame = frame;
    entry->action = std::move(action);
    // A strong pointer here would form a cycle, since the entry owns the handle whose action
    // refers back to it.
    std::weak_ptr<Entry> weak = entry;
    entry->handle = Disposable([weak] {
        if (auto alive = weak.lock()) {
            alive->cancelled = true;
            alive->action = nullptr;
        }
    });
    entries_.push_back(entry);
    return entry->handle;
}

Disposable StreamScheduler::AtGameTime(double time, std::function<void()> action) {
    return Add(Kind::GameTime, time, 0, std::move(action));
}

Disposable StreamScheduler::AfterSeconds(float seconds, std::function<void()> action) {
    // At clock time 10.0, a delay of 0.5 gives a due time of 10.5.
    return AtGameTime(world_.GetClock().time + seconds, std::move(action));
}

Disposable StreamScheduler::AtFrame(std::int64_t frame, std::function<void()> action) {
    return Add(Kind::Frame, 0.0, frame, std::move(action));
}

Disposable StreamScheduler::EveryStep(std::function<void()> action) {
    return Add(Kind::Every, 0.0, 0, std::move(action));
}

void StreamScheduler::Tick() {
    const Clock& clock = world_.GetClock();
    // Entries appended by actions sit past this count and wait for the next Tick.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Entry> entry = entries_[i];
        if (entry->cancelled) {
            continue;
        }
        // Frames compare with >=, so an entry for frame 102 still fires if the first Tick to see
        // it is at 103.
        bool due = entry->kind == Kind::Every ||
                   (entry->kind == Kind::GameTime && clock.time + kClockTolerance >= entry->time) ||
                   (entry->kind == Kind::Frame && clock.frameCount >= entry->frame);
        if (!due) {
            continue;
        }
        if (entry->kind == Kind::Every) {
            // Runs a copy, because an action that cancels itself clears entry->action while it is
            // still executing.
            auto action = entry->action;
            action();
        } else {
            // Moved out before Dispose, which clears entry->action; the handle therefore already
            // reads as disposed when the action runs.
            auto action = std::move(entry->action);
            entry->handle.Dispose();
            action();
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
}

}  // namespace engine
