#pragma once

#include "platform/runtime/Clock.h"

#include <coroutine>

namespace Zintu {

/// A timed routine: a coroutine that waits on the clock with `co_await Wait(seconds)` or `co_await NextFrame()`.
/// It runs once started, and ends with the object that holds it. Take its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        Clock::Ticket wakeUp;
        bool isExecuting = false;
        bool isAbandoned = false;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    bool IsDone() const { return !m_handle || m_handle.done(); }
    /// Runs up to the first wait.
    void Start() { Resume(m_handle); }

private:
    friend class Wait;
    friend class NextFrame;

    explicit Routine(Handle handle) : m_handle(handle) {}
    static void Resume(Handle handle);

    Handle m_handle;
};

/// Suspends a routine for some seconds.
class Wait : public std::suspend_always {
public:
    explicit Wait(double seconds) : m_seconds(seconds) {}
    void await_suspend(Routine::Handle handle) const;

private:
    double m_seconds;
};

/// Suspends a routine until the next frame, and gives the seconds that frame took.
class NextFrame : public std::suspend_always {
public:
    void await_suspend(Routine::Handle handle);
    double await_resume() const { return m_seconds; }

private:
    double m_seconds = 0;
};

} // namespace Zintu
