/*
 * Supplies the vector, angle and rotation arithmetic, with a defined answer where a direction or a
 * length is missing. The rotation functions share one convention, so `ToEuler` and `LookRotation`
 * must change along with `Euler`.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

// Rounding must not turn an angle of 0 into 359.9999.
float ReadBack(float radians) {
    // `atan2` gives negative angles too: -30 is read back as 330.
    const float degrees = Repeat(glm::degrees(radians), 360);
    return degrees > 360 - 1e-4f ? 0 : degrees;
}

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vector(0);
}

}  // namespace

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Repeat(float value, float length) {
    const float rest = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: a tiny negative value plus 360 is 360 in floats, and
    // becomes 0. A `length` of 0 yields NaN, which fails both tests and also gives 0.
    return rest >= 0 && rest < length ? rest : 0;
}

float PingPong(float value, float length) {
    // With a length of 4, a value of 5 gives 4 - |5 - 4| = 3, on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxDistance` is negative, as the first test then fails and the
    // division would be by 0.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

// Both angles come from atan2: acos cannot resolve the hundredths of a degree that decide a shot.
float AngleBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same turn; `abs` picks the shorter way, so the result
    // stays within 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    // The length of the forward axis on the ground. It is never negative, which keeps the pitch
    // between -90 and 90 before it is wrapped.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ReadBack(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll are the same turn; it is counted as yaw.
    if (level < 1e-4f) return {pitch, ReadBack(std::atan2(-right.z, right.x)), 0};
    return {pitch, ReadBack(std::atan2(forward.x, forward.z)), ReadBack(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    // A zero axis gives the identity; `Quat` takes w first.
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward) {
    if (Normalized(forward) == Vec3(0)) return {1, 0, 0, 0};
    const float yaw = std::atan2(forward.x, forward.z);
    // Negated because positive pitch looks down.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // For 90 degrees apart and a limit of 30, this goes a third of the way.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
