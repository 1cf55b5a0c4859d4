/*
 * Moves and scales UI objects for ornament, on the unscaled clock where time matters. Pulse and
 * Sway read their place in the cycle from Wave, Spin adds a turn each frame, and PressFeedback
 * acts on pointer events alone.
 */
#include "screens/Motions.h"

#include <cmath>

#include "screens/UIBaseManager.h"

namespace game {
namespace {

float Wave(float period, float phase = 0) {
    return std::sin((Clock::UnscaledNow() / period + phase) * 2 * kPi);
}

}  // namespace

COMPONENT(PressFeedback, Component) {}

void PressFeedback::OnPointerDown(const PointerEvent&) {
    const Ref<Button> button = object().Get<Button>();
    isEnlarged = button->interactable && button->IsEnabled();
    if (isEnlarged) UIBaseManager::MakeBtnScale(button, true);
}

void PressFeedback::OnPointerUp(const PointerEvent&) {
    // Not through the button, which may have been disabled under the finger.
    if (std::exchange(isEnlarged, false)) object().SetLocalScale(1);
}

COMPONENT(Spin, Component) {
    FIELDS(speed);
}

void Spin::OnUpdate() {
    object().TurnLocal({0, 0, speed * Clock::UnscaledFrameTime()});
}

COMPONENT(Pulse, Component) {
    FIELDS(amount, period);
}

void Pulse::OnUpdate() {
    // Wave's range of -1 to 1 is mapped onto 0 to 1, so an amount of 0.06 gives scales from 1 to
    // 1.06.
    object().SetLocalScale(1 + amount * (1 + Wave(period)) / 2);
}

COMPONENT(Sway, Component) {
    FIELDS(reach, period, phase);
}

void Sway::OnUpdate() {
    const Vec2 next = reach * Wave(period, phase);
    // Adds only the change since the last frame, so an offset set by other code survives: a shift
    // of 2 and a next of 5 move it by 3.
    object().SetOffset(object().Offset() + next - std::exchange(shift, next));
}

}  // namespace game
