/*
 * Follows one finger and turns its speed into a turning speed, one `UpdateInput` call at a time. A
 * press picks the finger, further presses are ignored while it is held, and its lifting clears the
 * speed at once.
 */
#include "shooting/aim/InertiaVirtualJoy.h"

#include "shooting/aim/GameInput.h"

namespace game::GameInput {
namespace {

/// Speeds that differ by less count as the same.
constexpr float kTolerance = 0.01f;

}  // namespace

COMPONENT(InertiaVirtualJoy, Component) {}

void InertiaVirtualJoy::AwakeProc() {
    maxSpeed = 6;
    moveAcceleration = 10;
    // Crossing most of the screen in a second is full speed.
    touchSpeedStandard = Screen::Size().x * 0.8f / maxSpeed;
}

void InertiaVirtualJoy::OnPointerDown(const PointerEvent& event) {
    if (std::exchange(isPress, true)) return;
    touchid = event.fingerId;
    curTouchPos = lastTouchPos = event.position;
}

void InertiaVirtualJoy::UpdateInput() {
    const std::optional<Vec2> finger = FingerPosition(touchid);
    if (!finger) return Release();
    curTouchPos = *finger;
    TouchToControl();
}

void InertiaVirtualJoy::Release() {
    isPress = false;
    touchid = -1;
    moveSpeed = targetMoveSpeed = curTouchPos = lastTouchPos = Vec2(0);
}

void InertiaVirtualJoy::TouchToControl() {
    const Vec2 moved = curTouchPos - std::exchange(lastTouchPos, curTouchPos);
    const float speed = glm::length(moved) / touchSpeedStandard / Clock::FrameTime();
    // A resting finger leaves the last target in place, which is what carries the turn on.
    if (speed >= kTolerance)
        targetMoveSpeed = Normalized(moved) * (speed > maxSpeed - kTolerance ? maxSpeed : speed);

    const float raised = glm::length(moveSpeed) + moveAcceleration * Clock::FrameTime();
    // Speed climbs gradually but falls at once: in 0.02 s an acceleration of 10 takes 1 to 1.2
    // towards a target of 3, while a target below the current speed is taken over directly.
    const bool hasArrived = raised > glm::length(targetMoveSpeed) - kTolerance;
    moveSpeed = hasArrived ? targetMoveSpeed : Normalized(targetMoveSpeed) * raised;
}

}  // namespace game::GameInput
