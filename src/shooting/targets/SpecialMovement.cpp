/*
 * Moves a whole target group by evaluating periodic curves at the number of cycles passed. The
 * layout, read at the start, replaces the range and cycle that the base class took from the level.
 * On each Move the clock advances and ApplyPattern turns the cycle count into a shift, a turn or a
 * change of size. Most patterns are computed afresh from the starting place or scale, so that
 * frame errors do not build up.
 */
#include "shooting/targets/SpecialMovement.h"

#include "foundation/GameDataManager.h"
#include "shooting/SpecicalTargetsData.h"

namespace game {
namespace {

constexpr float kHopsPerCycle = 8;
constexpr float kHopHeight = 0.2f;
constexpr float kHeartbeatLift = 2;

}  // namespace

COMPONENT(SpecialMovement, TargetMovement) {
    FIELDS(scaleCurve, staggerCurve, arcCurve, linePingpangCurve, moveType);
}

void SpecialMovement::OnStart() {
    initScale = target->LocalScale();
    TargetMovement::OnStart();
}

void SpecialMovement::InitTargetMoveParam() {
    // The base class must go first, since it writes the same range and cycle. Without a layout its
    // values stand.
    TargetMovement::InitTargetMoveParam();
    const GameLevData* level = GameDataManager::GetGameLevData();
    if (!level) return;
    if (const auto* layout = SpecicalTargetsData::GetSpecialData(level->bridleMoveType, level->specId)) {
        moveType = layout->moveType;
        movexDistance = layout->moveRange;
        moveCycle = layout->moveCycle;
    }
}

void SpecialMovement::Move() {
    if (isTiming) moveTime += Clock::FrameTime();
    // The clock may run on while the group is held, which then resumes at the place the clock has
    // reached. The test of moveCycle also guards the division in ApplyPattern.
    if (!isStopForce && moveCycle > 0) ApplyPattern(CyclesAt(moveTime));
}

void SpecialMovement::ApplyPattern(float t) {
    const float range = movexDistance;
    const float swing = linePingpangCurve.Evaluate(t) * range;
    const float cyclesThisFrame = Clock::FrameTime() / moveCycle;
    switch (moveType) {
        case SpecTargetMoveType::stand:
        case SpecTargetMoveType::staggerXZ: break;
        case SpecTargetMoveType::stagger: Stagger(staggerCurve.Evaluate(t) * range); break;
        case SpecTargetMoveType::scale: Swell(scaleCurve.Evaluate(t)); break;
        case SpecTargetMoveType::rotationAroudX: target->SetEulerAngles({swing, 0, 0}); break;
        case SpecTargetMoveType::rotationAroudY:
            target->SetEulerAngles({0, swing, 0});
            // The turn comes on top of the angle just set, so it does not add up over frames. A
            // swing of 30, a cycle of 4 seconds and a frame of 0.02 add 0.15 degrees.
            target->Turn(object().Up(), swing * cyclesThisFrame);
            break;
        case SpecTargetMoveType::lineRight: Shift(swing, 0); break;
        case SpecTargetMoveType::lineUp: Shift(0, swing); break;
        case SpecTargetMoveType::lineUpRight:
            // The faster curve gives eight hops in each cycle, a fifth of the range high: 0.4
            // times the curve for a range of 2.
            Shift(swing, arcCurve.Evaluate(kHopsPerCycle * t) * range * kHopHeight);
            break;
        // This one does not follow the clock, so it turns on through a pause.
        case SpecTargetMoveType::rotationFullAroudY:
            target->Turn(object().Up(), 360 * cyclesThisFrame);
            break;
        case SpecTargetMoveType::lineAngle45: Shift(swing, swing); break;
        case SpecTargetMoveType::heartbeat:
            Swell(scaleCurve.Evaluate(t));
            Shift(0, scaleCurve.Evaluate(t) * range * kHeartbeatLift);
            break;
    }
}

void SpecialMovement::Stagger(float shift) {
    for (const auto& row : target->ChildList()) {
        Vec3 position = row->Position();
        position.x = Origin().x + shift;
        row->SetPosition(position);
        // Neighbouring rows go opposite ways: with a shift of 3 the first row stands at +3, the
        // second at -3, the third at +3.
        shift = -shift;
    }
}

void SpecialMovement::Swell(float amount) {
    // Here the range acts as a scale factor, not a distance. At a curve value of 1, a range of 0.8
    // adds 0.2 to the scale, 1 adds nothing and 1.5 takes off 0.5.
    target->SetLocalScale(initScale + amount * (1 - movexDistance));
}

void SpecialMovement::Shift(float x, float y) {
    target->SetPosition(Origin() + Vec3(x, y, 0));
}

}  // namespace game
