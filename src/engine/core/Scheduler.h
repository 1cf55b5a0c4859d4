#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Runs the routines and timed calls of all components. Only the engine uses it.
class Scheduler {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void Stop(RoutineId routine);
    static void StopRoutines(Component& owner);

    static void CallLater(Component& owner, std::string_view handler, float delay);
    static void CancelCalls(const Component& owner, std::string_view handler);

    static void BeginFrame();
    /// Resumes the routines that waited one frame; then the timed routines and calls that are due.
    static void RunDue();
    /// Whether that game time has been reached, rounding aside.
    static bool HasCome(double time);
};

}  // namespace engine
