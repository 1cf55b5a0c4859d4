#pragma once

#include "engine/physics/SplinePath.h"
#include "shooting/targets/TargetMovement.h"

namespace game {

/// A path follower whose clock and whose object can be stopped separately.
class AcherySpineAnimator : public SplineFollower {
public:
    /// The object is left where it is.
    bool isStop = false;
    bool isTiming = true;

    /// Sets the path's clock and puts the object there, stopped or not.
    void MakeMove(float curPassTime);

    void OnUpdate() override;
};

/// Takes a target along an authored path, once in each cycle.
class SplineTargetMovement : public TargetMovement {
public:
    Ref<AcherySpineAnimator> splineAnimator;
    float passTimeWhenRestore = 0;
    float passTimeWhenStop = 0;

    void InitTargetMoveParam() override;
    /// The animator does the moving.
    void Move() override {}
    void PauseMove() override { splineAnimator->isTiming = false; }
    void ResumeMove() override { splineAnimator->isTiming = true; }

    void PauseMoveWaitRestore() override;
    bool isPauseWaitRestore() const override { return splineAnimator->isStop; }
    void MoveBrildeToRestore() override;
    void RestoreMove() override { splineAnimator->isStop = false; }
    /// The path's clock that many seconds from now.
    float GetPredictionPassTime(float predictionTime) const;
};

}  // namespace game
