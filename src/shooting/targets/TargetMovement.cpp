/*
 * Swings a target along a line and brings it back smoothly after a hold. OnStart records the
 * resting place and loads type, range and cycle from the record of the game mode. Move then
 * advances moveTime and places the target from that time alone, which also lets GetPredictionMove
 * tell where it will be later. After a hold, MoveBrildeToRestore is called frame by frame to glide
 * to the predicted place, until AdvanceRestore ends the glide through RestoreMove. Subclasses
 * reuse the clock and the glide for other kinds of movement.
 */
#include "shooting/targets/TargetMovement.h"

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/rush/RushDataManager.h"

namespace game {
namespace {

// One cycle covers 4 units of the curve. With a cycle of 8 seconds, 2 seconds are a quarter of a
// cycle and read the curve at 1.
constexpr float kLineCurvePeriod = 4;

bool IsBetween(TargetType type, TargetType first, TargetType last) {
    return type >= first && type <= last;
}

}  // namespace

COMPONENT(TargetMovement, Component) {
    FIELDS(curveMove, movexDistance, moveCycle, moveStartTime, movenType, target);
}

void TargetMovement::OnStart() {
    initPostion = target->LocalPosition();
    InitTargetMoveParam();
    moveTime = 0;
}

void TargetMovement::InitTargetMoveParam() {
    const auto takeFrom = [this](const auto* record) {
        // Without a record the values set on the component stay in force.
        if (!record) return;
        movenType = record->bridleMoveType;
        movexDistance = record->bridleMoveRange;
        moveCycle = record->bridleMoveCycle;
    };
    switch (GameDataManager::gameMode) {
        case GameMode::classicsolo: takeFrom(ClassicDataManager::GetCurClassicData()); break;
        case GameMode::rush: takeFrom(RushDataManager::GetCurRushData()); break;
        default: takeFrom(GameDataManager::GetGameLevData()); break;
    }
    isSplineTarget = false;
    isStartRestoreBridle = false;
    isTiming = true;
    isStopForce = false;
}

void TargetMovement::ResetParam() {
    moveTime = 0;
    moveStartTime = 0;
    // The swing is centred on wherever the target stands at this moment.
    initPostion = target->LocalPosition();
}

void TargetMovement::Move() {
    // Clock and movement stop separately: with only isStopForce set, time runs on and the target
    // later jumps or glides to catch up.
    if (isTiming) moveTime += Clock::FrameTime();
    if (!isStopForce) MoveLine();
}

void TargetMovement::MoveLine() {
    if (movenType == TargetType::line) target->SetPosition(GetPredictionMove(0));
}

Vec3 TargetMovement::GetPredictionMove(float predictionTime) const {
    const float swing = curveMove.Evaluate(CyclesAt(moveTime + predictionTime) * kLineCurvePeriod);
    return Origin() + kRight * swing * movexDistance;
}

float TargetMovement::CyclesAt(float time) const {
    // A cycle of 0 or less gives 0, which avoids the division and holds the target at the start of
    // its curve.
    return moveCycle > 0 ? (time - moveStartTime) / moveCycle : 0;
}

Vec3 TargetMovement::Origin() const {
    const Ref<Object> frame = target->Parent();
    // The resting place is kept in the parent's space and converted on each call, so the swing
    // follows a parent that moves.
    return frame ? frame->ToWorld(initPostion) : initPostion;
}

void TargetMovement::MoveBrildeToRestore() {
    Vec3 position = target->Position();
    // Start and goal are fixed on the first step only, before AdvanceRestore sets the flag. The
    // goal is where the swing will be once the glide is over, so that normal movement can take up
    // there without a jump.
    if (!isStartRestoreBridle) {
        bridleRestoreStartPos = position;
        bridleRestoreTargetPos = GetPredictionMove(GameConfig::rushBridleRestoreTime);
    }
    // Only x is blended, as the line swings sideways; height and depth stay as they are.
    position.x = Lerp(bridleRestoreStartPos.x, bridleRestoreTargetPos.x, AdvanceRestore());
    target->SetPosition(position);
}

float TargetMovement::AdvanceRestore() {
    // The exchange gives the old flag, so the timer is reset on the first step of a glide and not
    // on later ones.
    if (!std::exchange(isStartRestoreBridle, true)) bridelRestotreLastTime = 0;
    bridelRestotreLastTime += Clock::FrameTime();
    if (bridelRestotreLastTime > GameConfig::rushBridleRestoreTime) {
        // Cutting the time back makes the last step return exactly 1. With a restore time of 1
        // second, 0.99 plus a frame of 0.02 counts as 1, not 1.01.
        bridelRestotreLastTime = GameConfig::rushBridleRestoreTime;
        RestoreBrildeMove();
    }
    return bridelRestotreLastTime / GameConfig::rushBridleRestoreTime;
}

void TargetMovement::RestoreBrildeMove() {
    // Clearing the flag makes the next hold work out a new start and goal.
    isStartRestoreBridle = false;
    RestoreMove();
}

bool TargetMovement::IsMoveTarget() const {
    return IsCommonMoveTarget(movenType) || movenType == TargetType::lineObstacle ||
           movenType == TargetType::verticalObstacle;
}

bool TargetMovement::IsDiffcultMoveTarget() const {
    return movenType == TargetType::circular || movenType == TargetType::diamond ||
           movenType == TargetType::Heart || movenType == TargetType::Peach;
}

bool TargetMovement::IsSplineTarget() const {
    // Relies on the order of the enum: a type inserted between these two would count as a path
    // target as well. The same holds for the range of special targets below.
    return IsBetween(movenType, TargetType::circular, TargetType::Peach);
}

bool TargetMovement::IsSpecialTarget(TargetType type) {
    return IsBetween(type, TargetType::baloon, TargetType::bottleMXN);
}

bool TargetMovement::IsCommonMoveTarget(TargetType type) {
    return type == TargetType::line || IsBetween(type, TargetType::circular, TargetType::Peach);
}

}  // namespace game
