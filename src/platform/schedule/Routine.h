#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace cardgame {

// What a suspended routine waits for before it resumes.
struct WaitRequest {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, Until, Child };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> child;
};

// A resumable procedure of a component, written as a C++20 coroutine:
//
//     Routine Blink() { while (true) { light.toggle(); co_await waitSeconds(0.5); } }
//
// It may wait game seconds, real seconds, one frame, until a condition holds, or for another routine
// to finish (`co_await Other()`).
class Routine {
public:
    struct promise_type {
        WaitRequest request;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // The scheduler takes the coroutine over.
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one until it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle awaiting) {
        awaiting.promise().request = {WaitRequest::Kind::Child, 0, {}, release()};
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

namespace detail {
struct WaitAwaitable {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().request = std::move(request); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Game seconds: they stand still while the time scale is 0.
inline detail::WaitAwaitable waitSeconds(double seconds) {
    return {{WaitRequest::Kind::GameSeconds, seconds, {}, {}}};
}
// Real seconds: unaffected by the time scale.
inline detail::WaitAwaitable waitRealSeconds(double seconds) {
    return {{WaitRequest::Kind::RealSeconds, seconds, {}, {}}};
}
inline detail::WaitAwaitable nextFrame() { return {{WaitRequest::Kind::NextFrame, 0, {}, {}}}; }
// Checked once a frame in the scheduler step.
inline detail::WaitAwaitable waitUntil(std::function<bool()> condition) {
    return {{WaitRequest::Kind::Until, 0, std::move(condition), {}}};
}

}  // namespace cardgame
