/*
 * Carries one status from the thread that calls Complete to pollers, blocked waiters and
 * registered continuations, through a State that copies of the handle share. A continuation
 * registered before the result is stored in State and run by Complete; one registered later runs
 * at once on its caller. Waiters are released after the stored continuations have run, so a result
 * can be visible while Wait still blocks.
 */
#include "engine/kits/DependencyCheck.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/kits/ExceptionText.h"
#include "engine/kits/PostQueue.h"
#include "engine/log/Log.h"

namespace engine {

struct DependencyCheck::State {
    std::shared_ptr<PostQueue> mainThread;
    mutable std::mutex mutex;
    std::condition_variable finished;
    std::optional<DependencyStatus> result;
    bool continuationsDone = false;
    std::vector<Continuation> continuations;
};

DependencyCheck::DependencyCheck(std::shared_ptr<PostQueue> mainThread)
    : state_(std::make_shared<State>()) {
    state_->mainThread = std::move(mainThread);
}

bool DependencyCheck::IsCompleted() const {
    return Result().has_value();
}

std::optional<DependencyStatus> DependencyCheck::Result() const {
    std::lock_guard lock(state_->mutex);
    return state_->result;
}

void DependencyCheck::Wait() const {
    std::unique_lock lock(state_->mutex);
    // Must not be reached from a continuation that Complete runs: the flag is set only after that
    // continuation returns.
    state_->finished.wait(lock, [this] { return state_->continuationsDone; });
}

void DependencyCheck::ContinueWith(Continuation continuation) const {
    std::unique_lock lock(state_->mutex);
    if (!state_->result) {
        state_->continuations.push_back(std::move(continuation));
        return;
    }
    const DependencyStatus status = *state_->result;
    // Unlocked before the call, because the continuation may call back into this check and the
    // mutex is not recursive.
    lock.unlock();
    continuation(status);
}

void DependencyCheck::ContinueWithOnMainThread(Continuation continuation) const {
    ContinueWith([queue = state_->mainThread,
                  continuation = std::move(continuation)](DependencyStatus status) {
        // Even when the check is already complete, the continuation is only posted here and waits
        // for the queue to be drained.
        queue->Post([continuation, status] { continuation(status); });
    });
}

void DependencyCheck::Complete(DependencyStatus status) const {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(state_->mutex);
        state_->result = status;
        // Taken under the same lock that sets the result, so a concurrent ContinueWith either gets
        // into this list or sees the result and runs by itself; none is lost or run twice.
        continuations = std::move(state_->continuations);
    }
    // A throwing continuation would end the process from the worker, which has nobody to catch
    // it; the others still run, and the failure is logged on the world's thread, whose log it is.
    for (auto& continuation : continuations) {
        try {
            continuation(status);
        } catch (...) {
            state_->mainThread->Post(
                [message = "Dependency check: a continuation failed on the worker thread: " +
                           ExceptionText(std::current_exception())] { Log::Error(message); });
        }
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->continuationsDone = true;
    }
    state_->finished.notify_all();
}

}  // namespace engine
