#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace lajota {

// A piece of the table's show that takes time: an animation or a pause, as a
// coroutine that suspends at each of its waits. It starts when it is first
// resumed; awaiting one from another runs it to its end before the awaiting
// one goes on. The board's player resumes the outermost one from its timer,
// so no wait runs an event loop of its own.
class Playback {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Playback get_return_object() {
            return Playback(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> done) noexcept {
                const std::coroutine_handle<> next = done.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Playback() = default;
    Playback(Playback&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Playback& operator=(Playback&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() { reset(); }

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }
    // Runs the outermost playback up to its first wait.
    void start() {
        if (m_handle && !m_handle.done()) m_handle.resume();
    }
    // What a playback that has ended threw, thrown again.
    void rethrowError() const {
        if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
    }
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }

    // Awaited from another playback: runs this one to its end first.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        m_handle.promise().continuation = awaiting;
        return m_handle;
    }
    void await_resume() const { rethrowError(); }

private:
    explicit Playback(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

}  // namespace lajota
