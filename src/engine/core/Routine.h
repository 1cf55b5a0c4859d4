#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// Work that spans frames, written from top to bottom. Run it with `Component::Run`, or `co_await` it
/// from another routine. Take its parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) noexcept {
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

    bool IsDone() const { return handle_.done(); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// `co_await Seconds{1.5f}` waits that much game time; 0 or less lasts one frame.
struct Seconds : std::suspend_always {
    explicit Seconds(float length) : duration(length) {}
    void await_suspend(std::coroutine_handle<> routine) const;
    float duration;
};

/// `co_await NextFrame{}`.
struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

/// Names a running routine, so that it can be stopped.
enum class RoutineId : unsigned long long { none };

}  // namespace engine
