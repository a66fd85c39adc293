/*
 * Drives coroutines through timed waits. Starting a routine runs it at once up to its first wait;
 * the awaiter then records in the routine's state what it waits for, and the per-frame tick
 * resumes it when that wait is over. A routine ends by returning, by throwing, which is logged, or
 * by being stopped, and in all three cases its coroutine frame is destroyed at once if it is not
 * executing. Its state stays listed until the end of a tick, so the list can be walked by index
 * while routines start and stop others.
 */
#include "engine/loop/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/Component.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, since overwriting the handle would leak it.
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished && !state->stopRequested;
}

namespace detail {

void SuspendFor(Routine::Handle routine, RoutineWait wait) {
    // Replaces the 0 the awaiters pass as frame; IsDue uses it to refuse a resume in the frame of
    // the suspension.
    wait.frame = World::Current().GetClock().frameCount;
    routine.promise().state->wait = std::move(wait);
}

}  // namespace detail

void NextFrame::await_suspend(Routine::Handle routine) const {
    detail::SuspendFor(routine, {RoutineWait::Kind::NextFrame, 0.0, {}, 0});
}

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    // The deadline is fixed at suspension: at game time 2.0, a wait of 0.5 s is due from 2.5, less
    // the clock tolerance.
    double until = World::Current().GetClock().time + seconds;
    detail::SuspendFor(routine, {RoutineWait::Kind::GameTime, until, {}, 0});
}

void WaitSecondsRealtime::await_suspend(Routine::Handle routine) const {
    double until = World::Current().GetClock().unscaledTime + seconds;
    detail::SuspendFor(routine, {RoutineWait::Kind::RealTime, until, {}, 0});
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    detail::SuspendFor(routine, {RoutineWait::Kind::Until, 0.0, predicate, 0});
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : routines_) {
        // Finished routines have an empty handle here, because Finish already destroyed their
        // frame.
        if (state->coroutine) {
            state->coroutine.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->id = ++nextId_;
    state->owner = owner;
    state->coroutine = routine.Release();
    // Must be set before the first resume: the awaiters write the wait through this pointer.
    state->coroutine.promise().state = state.get();
    routines_.push_back(state);
    // Taken before Resume, so the caller gets a set handle even if the routine ends without ever
    // waiting.
    RoutineHandle handle(state);
    Resume(state);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto state = handle.state_.lock();
    if (!state || state->finished) {
        return;
    }
    if (state->running) {
        // A routine that stops itself ends at its next wait, like the familiar engine's.
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& state : routines_) {
        if (state->owner == owner && !state->finished) {
            if (state->running) {
                state->stopRequested = true;
            } else {
                Finish(*state);
            }
        }
    }
}

bool RoutineScheduler::IsDue(const RoutineState& state) const {
    const Clock& clock = world_.GetClock();
    // A wait begun in frame 7 is tested from frame 8 on, even if its deadline or predicate is
    // already met.
    if (state.wait.frame >= clock.frameCount) {
        return false;
    }
    switch (state.wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameTime:
            return clock.time + kClockTolerance >= state.wait.until;
        case RoutineWait::Kind::RealTime:
            return clock.unscaledTime + kClockTolerance >= state.wait.until;
        case RoutineWait::Kind::Until:
            // An empty predicate counts as met.
            return !state.wait.predicate || state.wait.predicate();
    }
    return true;
}

void RoutineScheduler::Tick() {
    // Routines started during the tick are appended and never due in their first frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since a routine started during Resume can reallocate the list.
        std::shared_ptr<RoutineState> state = routines_[i];
        if (!state->finished && IsDue(*state)) {
            Resume(state);
        }
    }
    std::erase_if(routines_, [](const auto& state) { return state->finished; });
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->running = true;
    state->coroutine.resume();
    state->running = false;
    // Read before Finish, which destroys the promise that holds it.
    if (auto exception = state->coroutine.promise().exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& error) {
            Log::Error(std::string("Routine stopped by an exception: ") + error.what(),
                       state->owner ? state->owner->Name() : std::string());
        } catch (...) {
            Log::Error("Routine stopped by an unknown exception",
                       state->owner ? state->owner->Name() : std::string());
        }
        Finish(*state);
        return;
    }
    // A stop requested from inside the routine takes effect here, once it is suspended and its
    // frame can be destroyed.
    if (state->coroutine.done() || state->stopRequested) {
        Finish(*state);
    }
}

// Destroying the frame runs the destructors of its locals, which may call back into the scheduler.
// finished is set and the handle cleared beforehand, so such a call cannot destroy the frame a
// second time.
void RoutineScheduler::Finish(RoutineState& state) {
    state.finished = true;
    if (state.coroutine) {
        auto coroutine = state.coroutine;
        state.coroutine = {};
        coroutine.destroy();
    }
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
