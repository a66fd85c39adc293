#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/kits/DependencyStatus.h"

namespace engine {

class PostQueue;

// The pending result of the app analytics service's dependency check, which completes on a
// worker thread. Copies share the same check; every member is thread-safe.
class DependencyCheck {
  public:
    using Continuation = std::function<void(DependencyStatus)>;

    bool IsCompleted() const;
    std::optional<DependencyStatus> Result() const;
    // Blocks until the check and the continuations it ran have finished.
    void Wait() const;

    // Runs on the worker thread when the check completes, or at once on the calling thread
    // when it already has.
    void ContinueWith(Continuation continuation) const;
    // Runs on the world's thread in the first frame after the check completes.
    void ContinueWithOnMainThread(Continuation continuation) const;

  private:
    friend class AppAnalytics;
    struct State;

    explicit DependencyCheck(std::shared_ptr<PostQueue> mainThread);
    // Called once, by the worker.
    void Complete(DependencyStatus status) const;

    std::shared_ptr<State> state_;
};

}  // namespace engine
