#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

// A timed routine: a coroutine started on a component with Component::StartRoutine, that waits
// with co_await WaitSeconds(s), WaitSecondsRealtime(s), NextFrame() or WaitUntil(predicate).
class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Suspended at creation so that the scheduler owns the first resume.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine to the scheduler, which destroys it when it ends or is stopped.
    Handle Release() {
        Handle handle = handle_;
        handle_ = {};
        return handle;
    }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, Until };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> predicate;
    // Frame in which the routine suspended: it never resumes in that same frame.
    std::int64_t frame = 0;
};

struct RoutineState {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle coroutine;
    RoutineWait wait;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// A reference to a started routine; stays set after the routine ends, as the game expects of
// a routine handle, until Reset.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state)
        : state_(std::move(state)), set_(true) {}

    bool IsRunning() const;
    explicit operator bool() const { return set_; }
    void Reset() {
        state_.reset();
        set_ = false;
    }

  private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> state_;
    bool set_ = false;
};

namespace detail {
void SuspendFor(Routine::Handle routine, RoutineWait wait);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits for the given seconds of scaled game time: a time scale of 0 holds it.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits for the given seconds of unscaled real time.
struct WaitSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
