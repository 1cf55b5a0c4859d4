/*
 * Advances a scaled and an unscaled time once a frame, and pays the scaled time out as physics
 * steps of fixed length. The frame loop calls `BeginFrame` first, then `NextPhysicsStep` until it
 * returns false; that last call also turns `FrameTime` back into the length of the frame. The wall
 * clock follows the system's local time until `Set` is called, and from then on it runs on the
 * unscaled time.
 */
#include "engine/core/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1f;
constexpr float kShortestStep = 1e-4f;

// Summed as doubles: past 131072 seconds, about 36 hours, a float moves in steps of 1/64 second
// and would swallow or distort short frames.
double now = 0;
double unscaledNow = 0;
float frameTime = 0;
float unscaledFrameTime = 0;
float timeScale = 1;
float physicsStep = 0.02f;
// Scaled time not yet spent on steps. With a step of 0.02, a frame of 0.05 pays for two steps and
// leaves about 0.01 for the next frame.
float physicsDebt = 0;
bool isInPhysicsStep = false;

/// A wall clock that was set: what it read, and when, in unscaled time.
struct SetWallClock {
    WallClock::Time time;
    double unscaledNow;
};
std::optional<SetWallClock> setWallClock;

}  // namespace

float Clock::Now() {
    return static_cast<float>(now);
}
double Clock::PreciseNow() {
    return now;
}
float Clock::FrameTime() {
    return isInPhysicsStep ? physicsStep : frameTime;
}
float Clock::UnscaledNow() {
    return static_cast<float>(unscaledNow);
}
float Clock::UnscaledFrameTime() {
    return unscaledFrameTime;
}
float Clock::TimeScale() {
    return timeScale;
}
void Clock::SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}
float Clock::PhysicsStep() {
    return physicsStep;
}
void Clock::SetPhysicsStep(float seconds) {
    // A step of 0 would never use up the debt, and the loop over `NextPhysicsStep` would not end.
    physicsStep = std::max(seconds, kShortestStep);
}

void Clock::BeginFrame(float realSeconds) {
    // After a stall the game falls behind real time instead of making one huge jump, which also
    // bounds the physics steps owed. A negative length counts as 0, so time never runs backwards.
    unscaledFrameTime = std::clamp(realSeconds, 0.0f, kLongestFrame);
    frameTime = unscaledFrameTime * timeScale;
    unscaledNow += unscaledFrameTime;
    now += frameTime;
    physicsDebt += frameTime;
}

bool Clock::NextPhysicsStep() {
    isInPhysicsStep = physicsDebt >= physicsStep;
    if (isInPhysicsStep) physicsDebt -= physicsStep;
    return isInPhysicsStep;
}

namespace WallClock {

using namespace std::chrono;

Time Now() {
    return floor<seconds>(PreciseNow());
}

PreciseTime PreciseNow() {
    // Time passed since the clock was set is never negative, so the sum never rounds below the time it was
    // set to.
    if (setWallClock) return setWallClock->time + duration<double>(unscaledNow - setWallClock->unscaledNow);
    const duration<double> utc = system_clock::now().time_since_epoch();
    const std::time_t second = static_cast<std::time_t>(utc.count());
    std::tm local{};
    localtime_r(&second, &local);
    // `tm` holds whole seconds, so the zone's offset is added to the original reading, which keeps
    // its fraction.
    return PreciseTime(utc + seconds(local.tm_gmtoff));
}

void Set(Time time) {
    setWallClock = {time, unscaledNow};
}

std::string Format(Time time) {
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<Time> Parse(std::string_view stamp) {
    // Must come first: `substr` throws when it starts beyond the end of a shorter text.
    if (stamp.size() != std::string_view("YYYY-MM-DD HH:MM:SS").size()) return std::nullopt;
    const auto number = [&](size_t at, size_t digits = 2) {
        // Text that is no number becomes 0 and is left for the comparison at the end to catch. So
        // is a day that does not exist: 2024-02-30 turns into March 1 and prints differently.
        return ParseInt(stamp.substr(at, digits)).value_or(0);
    };
    const Time time = local_days(year(number(0, 4)) / number(5) / number(8)) + hours(number(11)) +
                      minutes(number(14)) + seconds(number(17));
    // Whatever is malformed or out of range does not print back the same.
    return Format(time) == stamp ? std::optional(time) : std::nullopt;
}

}  // namespace WallClock
}  // namespace engine
