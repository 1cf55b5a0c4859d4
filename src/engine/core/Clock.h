#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// Game time, in seconds. It follows the time scale and stands still between frames.
namespace engine::Clock {

float Now();
/// The length of this frame; inside a physics step, the length of the step.
float FrameTime();
float UnscaledNow();
float UnscaledFrameTime();

float TimeScale();
/// Takes effect with the next frame.
void SetTimeScale(float scale);
float PhysicsStep();
void SetPhysicsStep(float seconds);

// For the frame loop.
void BeginFrame(float realSeconds);
/// `Now`, exact enough to compare after hours of play.
double PreciseNow();
/// Enters the next physics step that this frame owes; false once there is none.
bool NextPhysicsStep();

}  // namespace engine::Clock

/// The local date and time.
namespace engine::WallClock {

using Time = std::chrono::local_seconds;
using PreciseTime = std::chrono::local_time<std::chrono::duration<double>>;

/// To the second, as stamps are written.
Time Now();
/// To the fraction of a second, for ages: a count-down from a stamp then ticks when its second is over.
PreciseTime PreciseNow();
/// From now on the clock reads `time` plus the frames that pass.
void Set(Time time);

/// "YYYY-MM-DD HH:MM:SS".
std::string Format(Time time);
std::optional<Time> Parse(std::string_view stamp);

}  // namespace engine::WallClock
