/*
 * Moves a target along a path by a clock that counts in rounds of the path. During a hold the
 * clock can run on while the object stands still; the restore then glides the object to where the
 * clock will be when the glide ends.
 */
#include "shooting/targets/SplineTargetMovement.h"

#include "foundation/GameConfig.h"

namespace game {

COMPONENT(AcherySpineAnimator, SplineFollower) {}

void AcherySpineAnimator::OnUpdate() {
    if (isTiming) passedTime += Clock::FrameTime() * speed;
    if (!isStop) Place();
}

void AcherySpineAnimator::MakeMove(float curPassTime) {
    passedTime = curPassTime;
    Place();
}

COMPONENT(SplineTargetMovement, TargetMovement) {
    FIELDS(splineAnimator);
}

void SplineTargetMovement::InitTargetMoveParam() {
    TargetMovement::InitTargetMoveParam();
    // Set after the base call, which clears it.
    isSplineTarget = true;
    // A cycle of 4 seconds gives 0.25 rounds a second; a cycle of 0 keeps the target still.
    splineAnimator->speed = moveCycle > 0 ? 1 / moveCycle : 0;
    splineAnimator->isStop = false;
    splineAnimator->isTiming = true;
}

void SplineTargetMovement::PauseMoveWaitRestore() {
    splineAnimator->isStop = true;
    passTimeWhenStop = splineAnimator->passedTime;
}

void SplineTargetMovement::MoveBrildeToRestore() {
    // Predicted once, before AdvanceRestore sets the flag. MakeMove overwrites the clock on every
    // step, so a later prediction would start from the wrong time.
    if (!isStartRestoreBridle) passTimeWhenRestore = GetPredictionPassTime(GameConfig::rushBridleRestoreTime);
    splineAnimator->MakeMove(Lerp(passTimeWhenStop, passTimeWhenRestore, AdvanceRestore()));
}

float SplineTargetMovement::GetPredictionPassTime(float predictionTime) const {
    return splineAnimator->passedTime + splineAnimator->speed * predictionTime;
}

}  // namespace game
