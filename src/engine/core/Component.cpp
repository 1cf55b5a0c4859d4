/*
 * Passes a component's routines and delayed calls on to the scheduler and its enabled state to the
 * world, and runs a signal's actions in the order in which they were connected.
 */
#include "engine/core/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Both parameters are taken by value, so they live in the coroutine's own frame; a reference could
// dangle by the time the wait is over.
Routine WaitThen(float delay, std::function<void()> action) {
    co_await Seconds{delay};
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    isEnabled_ = enabled;
    World::Sync(*this);
}

RoutineId Component::Run(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}
RoutineId Component::After(float delay, std::function<void()> action) {
    return Run(WaitThen(delay, std::move(action)));
}
void Component::Stop(RoutineId routine) {
    Scheduler::Stop(routine);
}
void Component::StopRoutines() {
    Scheduler::StopRoutines(*this);
}
void Component::CallLater(std::string_view handler, float delay) {
    Scheduler::CallLater(*this, handler, delay);
}
void Component::CancelCalls(std::string_view handler) {
    Scheduler::CancelCalls(*this, handler);
}

void Signal::Connect(Ref<Component> owner, std::function<void()> action) {
    connections.push_back({owner, [action = std::move(action)](Component&) { action(); }});
}

void Signal::Emit() const {
    // A copy, since an action may connect to this signal.
    for (const Connection& connection : std::vector(connections)) {
        // Tested just before each call, not once up front, because an earlier action may have
        // affected a later receiver.
        if (connection.receiver)
            Guarded(*connection.receiver, [&] { connection.action(*connection.receiver); });
    }
}

}  // namespace engine
