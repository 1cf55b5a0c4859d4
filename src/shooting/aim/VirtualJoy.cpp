/*
 * Turns one finger's place on the screen into two named axis values and a press flag. A press
 * picks the finger, each `FixedUpdateProc` call passes its position to `TouchToControl`, and its
 * lifting ends in `Rest`, which writes zeros. `AcheryVirtualJoy` also moves the stick's centre
 * towards a finger that comes back, so the deflection falls faster than the finger returns.
 * Inertia gained on the way out is used up first and delays that fall.
 */
#include "shooting/aim/VirtualJoy.h"

#include "foundation/GameConfig.h"
#include "shooting/aim/GameInput.h"

namespace game::GameInput {
namespace {

constexpr float kDeadZone = 0.04f;
/// A change of the finger's distance that counts as a move.
constexpr float kSmallestMove = 0.01f;
/// From this attenuation on, any move back centres the stick.
constexpr float kInstantAttenuation = 100;

}  // namespace

COMPONENT(VirtualJoy, Component) {
    FIELDS(axesUse, controlType, axesNameX, axesNameY, shootPressName, axesValueMax, joyboard, joy);
}

void VirtualJoy::AwakeProc() {
    m_basePos = joyboard->Offset();
    m_center = joyboard->LocalPosition();
    joyboard->Get<Image>()->blocks = joy->Get<Image>()->blocks = false;
    if (GameInputManager::gameInputType == GameInputManager::GameInputType::KeyMouse) return;
    m_joyBoardRound = 0.5f * joyboard->Size().x;
    m_useX = axesUse != AxesType::Vertical;
    m_useY = axesUse != AxesType::Horizontal;
}

void VirtualJoy::OnPointerDown(const PointerEvent& event) {
    if (std::exchange(m_isPress, true)) return;
    // Except for `Absolute`, the stick starts centred under the finger, so the press itself
    // deflects nothing.
    if (controlType != ControlType::Absolute) MoveCenter(FromScreen(event.position));
    m_touchid = event.fingerId;
    GameInputManager::gameInput.SetValue(shootPressName, 1);
}

void VirtualJoy::FixedUpdateProc() {
    if (!m_isPress) return;
    if (const std::optional<Vec2> finger = FingerPosition(m_touchid)) {
        TouchToControl(FromScreen(*finger));
    } else {
        ReleaseToEndControl();
    }
}

void VirtualJoy::TouchToControl(Vec2 curpos) {
    Vec2 dir = curpos - m_center;
    // Inside the dead zone the last deflection stays as it was; it isn't set to zero.
    if (glm::length(dir) < kDeadZone) return;
    if (glm::length(dir) > m_joyBoardRound) ClampToRim(dir);
    Deflect(dir);
}

void VirtualJoy::ReleaseToEndControl() {
    m_isPress = false;
    m_touchid = -1;
    Rest();
}

Vec2 VirtualJoy::FromScreen(Vec2 pixel) const {
    return object().ToLocal({pixel, 0});
}

void VirtualJoy::MoveCenter(Vec2 center) {
    m_center = center;
    joyboard->SetLocalPosition({center, 0});
}

Vec2 VirtualJoy::ClampToRim(Vec2& dir) {
    const Vec2 clamped = Normalized(dir) * m_joyBoardRound;
    // With a radius of 100, a `dir` of (150, 0) becomes (100, 0) and leaves an excess of (50, 0).
    // A `Swipe` stick moves its centre by that much, so the finger stays on the rim and turning
    // back works at once.
    const Vec2 excess = std::exchange(dir, clamped) - clamped;
    if (controlType == ControlType::Swipe) MoveCenter(m_center + excess);
    return excess;
}

void VirtualJoy::Deflect(Vec2 dir) {
    joy->SetOffset(dir);
    UpdateValueToInputManager(dir);
}

void VirtualJoy::Rest() {
    joyboard->SetOffset(m_basePos);
    Deflect(Vec2(0));
    GameInputManager::gameInput.SetValue(shootPressName, 0);
}

void VirtualJoy::UpdateValueToInputManager(Vec2 vp) {
    // A deflection of half the radius gives half of `axesValueMax`.
    const Vec2 value = vp * axesValueMax / m_joyBoardRound;
    GameInputManager::gameInput.SetValue(axesNameX, m_useX ? value.x : 0);
    GameInputManager::gameInput.SetValue(axesNameY, m_useY ? value.y : 0);
}

COMPONENT(AcheryVirtualJoy, VirtualJoy) {
    FIELDS(curveAttenuation, curveInertia, avgAttenuation, maxInertiaAccumulate, maxBaseInertia);
}

void AcheryVirtualJoy::AwakeProc() {
    VirtualJoy::AwakeProc();
    lastDistance = 0;
}

void AcheryVirtualJoy::SetAttenuation(float attenuation) {
    attenuationCoefficient = std::max(curveAttenuation.Evaluate(attenuation), GameConfig::minAttenuation);
    // The extra distance the centre moves per unit that the finger comes back. A coefficient of
    // 0.5 gives 1, so the deflection falls twice as fast; a coefficient of 1 gives 0 and adds
    // nothing.
    avgAttenuation = (1 - attenuationCoefficient) / attenuationCoefficient;
}

void AcheryVirtualJoy::SetInertia(float inertia) {
    inertiaCoefficient = curveInertia.Evaluate(inertia);
    // Both caps depend on the radius, so it must be known by now. A coefficient of 0.5 and a
    // radius of 100 give 25 here and 20 below.
    maxInertiaAccumulate = inertiaCoefficient * m_joyBoardRound * 0.5f;
    maxBaseInertia = inertiaCoefficient * m_joyBoardRound * 0.4f;
    inertiaAccumulate = baseInertia = 0;
}

void AcheryVirtualJoy::ResetMoveParam(Vec2 mousePos) {
    // Goes before `MoveCenter`, as it puts the board back at its resting place.
    Rest();
    lastDistance = inertiaAccumulate = baseInertia = 0;
    MoveCenter(FromScreen(mousePos));
}

void AcheryVirtualJoy::ReleaseToEndControl() {
    VirtualJoy::ReleaseToEndControl();
    // A `lastDistance` left over would make the next press look like a move back.
    lastDistance = inertiaAccumulate = 0;
}

void AcheryVirtualJoy::TouchToControl(Vec2 curpos) {
    Vec2 dir = curpos - m_center;
    const float distance = glm::length(dir);
    if (distance > m_joyBoardRound) {
        AdjustCenterAfterForwardTouchOutRadio(dir);
    } else if (distance < lastDistance - kSmallestMove) {
        // Compares with the distance after the last call, since the centre may have moved in
        // between.
        AdjustCenterAfterBackTouch(distance, curpos, dir);
    } else {
        if (distance > lastDistance + kSmallestMove) AddBaseInerita();
        lastDistance = distance;
    }
    Deflect(dir);
}

void AcheryVirtualJoy::AdjustCenterAfterForwardTouchOutRadio(Vec2& dir) {
    const Vec2 excess = ClampToRim(dir);
    if (controlType == ControlType::Swipe) AddInertia(excess);
    // The clamped stick sits on the rim, so a way back is measured from there and not from the
    // finger's greatest distance.
    lastDistance = m_joyBoardRound;
}

void AcheryVirtualJoy::AdjustCenterAfterBackTouch(float distance, Vec2 curpos, Vec2& dir) {
    float last = lastDistance;
    // Base inertia goes first, then the accumulated one. Coming back from 80 to 70 with 4 of base
    // inertia and none accumulated leaves 6; at an `avgAttenuation` of 1 the deflection ends at 70
    // + 4 - 6 = 68, where without inertia it would be 60.
    float back = CunteractiInertia(baseInertia, distance, dir, last);
    if (back > 0) back = CunteractiInertia(inertiaAccumulate, distance, dir, last);

    const float approach = back * avgAttenuation;
    // An approach that would reach the finger or pass it puts the centre on the finger instead, so
    // the deflection becomes 0 and doesn't flip to the other side.
    const bool staysDeflected = avgAttenuation < kInstantAttenuation && approach <= distance - 0.001f;
    MoveCenter(staysDeflected ? m_center + Normalized(dir) * approach : curpos);
    dir = curpos - m_center;
    lastDistance = glm::length(dir);
}

float AcheryVirtualJoy::CunteractiInertia(float& inertia, float distance, Vec2 dir, float& last) {
    const float back = last - distance;
    // `back` must not be negative, as `std::clamp` needs ordered bounds; the caller comes here
    // only for a move back.
    const float absorbed = std::clamp(inertia, 0.0f, back);
    // Moving the centre away from the finger makes up for the way back, and lowering `last` leaves
    // only the rest for the next call.
    MoveCenter(m_center - Normalized(dir) * absorbed);
    inertia -= absorbed;
    last -= absorbed;
    return back - absorbed;
}

void AcheryVirtualJoy::AddInertia(Vec2 excess) {
    inertiaAccumulate = std::min(maxInertiaAccumulate, inertiaAccumulate + glm::length(excess));
    Log::Warning("inertiaAccumulate add:{}", ToText(inertiaAccumulate));
}

void AcheryVirtualJoy::AddBaseInerita() {
    // Refills and doesn't add up: one outward move restores the full amount.
    baseInertia = maxBaseInertia;
    Log::Warning("baseinertia add:{}", ToText(baseInertia));
}

}  // namespace game::GameInput
