/*
 * Turns the arrow frame by frame, either spinning in flight or quivering after BeginShake, which
 * stores the starting pose and restarts the clock.
 */
#include "shooting/ArrowObj.h"

namespace game {
namespace {

/// The share of the quiver in which the arrow straightens.
constexpr float kStraighteningShare = 0.2f;

}  // namespace

COMPONENT(ArrowObj, Component) {
    FIELDS(curve);
}

void ArrowObj::BeginShake() {
    startRotation = object().Rotation();
    targetRotation = LookRotation(kForward);
    initShakeAngles = eulerArrowShoot;
    lastShakeTime = 0;
    isShake = true;
}

void ArrowObj::OnUpdate() {
    if (isRotation) object().TurnLocal(rotationPerSecond * Clock::FrameTime());
    if (isShake) Shake();
}

void ArrowObj::Shake() {
    lastShakeTime = std::min(lastShakeTime + Clock::FrameTime(), maxShakeTime);
    // Cleared before the pose is set, so the last frame still lands on a progress of exactly 1.
    isShake = lastShakeTime < maxShakeTime;
    const float progress = lastShakeTime / maxShakeTime;
    // The turn to straight is complete at a progress of 0.2, which is 0.1 of the 0.5 seconds.
    Vec3 angles = ToEuler(Slerp(startRotation, targetRotation, progress / kStraighteningShare));
    // Pitch is replaced, not blended: the curve swings it up to 6 degrees either way.
    angles.x = initShakeAngles.x + curve.Evaluate(progress) * maxAngle;
    object().SetEulerAngles(angles);
}

}  // namespace game
