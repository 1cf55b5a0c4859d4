/*
 * Keeps routines and timed calls as tasks in one list and runs those whose wait is over. `Start`
 * runs a routine at once up to its first wait, and awaiting `Seconds` records in the current task
 * what to resume and when. A frame needs `BeginFrame` before `RunDue`, since a task that began to
 * wait under the current frame number is passed over. Stopping only marks a task; `RunDue` frees
 * it at its end.
 */
#include "engine/core/Scheduler.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"

namespace engine {
namespace {

/// A routine, or else a timed call of `handler`.
struct Task {
    RoutineId id;
    Ref<Component> owner;
    std::optional<Routine> routine;
    std::string handler;

    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    uint64_t waitingSinceFrame = 0;
    /// None while it waits for the next frame.
    std::optional<double> wakeTime;
    /// Its frame is freed later, since a routine may be ended from inside itself.
    bool hasEnded = false;
};

// In start order. Never destroyed, like the objects that the routines refer to.
auto& tasks = *new std::vector<std::unique_ptr<Task>>;
// Null when no routine runs. `Seconds` writes its wait here, so it can be awaited only inside
// `Resume`.
Task* current = nullptr;
uint64_t frame = 0;
uint64_t lastId = 0;

Task& NewTask(Component& owner) {
    return *tasks.emplace_back(new Task{RoutineId{++lastId}, owner});
}

void Resume(Task& task) {
    // Saved because a running routine may start another, which is then resumed inside this call.
    Task* const outer = std::exchange(current, &task);
    task.waiting.resume();
    current = outer;
    if (!task.routine->IsDone()) return;
    task.hasEnded = true;
    // Rethrows, under the guard, what the routine's body threw.
    Guarded(*task.owner, [&] { task.routine->await_resume(); });
}

void MakeCall(Task& task) {
    task.hasEnded = true;
    Guarded(*task.owner, [&] {
        if (!task.owner->Call(task.handler))
            throw std::logic_error("no handler " + task.handler + " to call");
    });
}

template <class IsDue>
void RunWhere(IsDue isDue) {
    // By index, as a task run here may add others and move the list; the `Task` itself stays put
    // on the heap.
    for (size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.hasEnded || !task.owner || task.waitingSinceFrame == frame || !isDue(task)) continue;
        task.routine ? Resume(task) : MakeCall(task);
    }
}

}  // namespace

void Seconds::await_suspend(std::coroutine_handle<> routine) const {
    current->waiting = routine;
    current->waitingSinceFrame = frame;
    current->wakeTime = duration > 0 ? std::optional(Clock::PreciseNow() + duration) : std::nullopt;
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.object().IsActive()) return RoutineId::none;
    owner.hasRunRoutines_ = true;
    Task& task = NewTask(owner);
    // With a no-op as its caller, the outermost routine hands control back to `Resume` when it
    // finishes.
    task.waiting = task.routine.emplace(std::move(routine)).await_suspend(std::noop_coroutine());
    Resume(task);
    return task.id;
}

void Scheduler::Stop(RoutineId routine) {
    // Ids start at 1, so `RoutineId::none` matches no task.
    for (const auto& task : tasks) task->hasEnded |= task->id == routine;
}

void Scheduler::StopRoutines(Component& owner) {
    if (!std::exchange(owner.hasRunRoutines_, false)) return;
    for (const auto& task : tasks) task->hasEnded |= task->routine && task->owner.Get() == &owner;
}

void Scheduler::CallLater(Component& owner, std::string_view handler, float delay) {
    Task& task = NewTask(owner);
    task.handler = handler;
    // Makes even a delay of 0 wait for a later frame.
    task.waitingSinceFrame = frame;
    task.wakeTime = Clock::PreciseNow() + delay;
}

void Scheduler::CancelCalls(const Component& owner, std::string_view handler) {
    for (const auto& task : tasks) {
        task->hasEnded |= !task->routine && task->owner.Get() == &owner && task->handler == handler;
    }
}

void Scheduler::BeginFrame() {
    ++frame;
}

void Scheduler::RunDue() {
    // A routine that waits again during this pass is skipped by the next one, as it now waits
    // since this frame.
    RunWhere([](const Task& task) { return !task.wakeTime; });
    RunWhere([](const Task& task) { return task.wakeTime && HasCome(*task.wakeTime); });
    std::erase_if(tasks, [](const auto& task) { return task->hasEnded || !task->owner; });
}

bool Scheduler::HasCome(double time) {
    return time <= Clock::PreciseNow() + 1e-6;
}

}  // namespace engine
