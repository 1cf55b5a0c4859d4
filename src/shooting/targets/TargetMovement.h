#pragma once

#include "foundation/Game.h"
#include "shooting/GameLevData.h"

namespace game {

/// Moves a target to and fro, and is the base of the other movements. A pause stops its clock. A freeze (in
/// a rush) holds the target while the clock runs on, and ends with a glide back onto the schedule.
class TargetMovement : public Component {
public:
    /// The highest type that a rush draws from.
    static constexpr int moveTypeCount = 9;

    /// From -1 to 1, with a period of 4.
    Curve curveMove;
    float movexDistance = 5;
    float moveCycle = 10;
    float moveStartTime = 1;
    TargetType movenType = TargetType::stationary;
    Ref<Object> target;
    bool isTiming = true;
    bool isStopForce = false;
    /// In the space of the target's frame, so that the movement goes wherever the frame is put.
    Vec3 initPostion{0};
    float moveTime = 0;
    bool isSplineTarget = false;
    bool isStartRestoreBridle = false;
    float bridelRestotreLastTime = 0;
    Vec3 bridleRestoreStartPos{0};
    Vec3 bridleRestoreTargetPos{0};

    /// Takes the type, range and cycle from the current level or arena.
    virtual void InitTargetMoveParam();
    /// One frame.
    virtual void Move();
    virtual void PauseMove() { isTiming = false; }
    virtual void ResumeMove() { isTiming = true; }

    // Freezing
    virtual void PauseMoveWaitRestore() { isStopForce = true; }
    virtual bool isPauseWaitRestore() const { return isStopForce; }
    /// One frame of the glide; the last one ends the freeze.
    virtual void MoveBrildeToRestore();
    virtual void RestoreMove() { isStopForce = false; }
    void RestoreBrildeMove();
    /// Where in the world the line move will have the target that many seconds from now.
    Vec3 GetPredictionMove(float predictionTime) const;

    // Kinds of target
    bool IsMoveTarget() const;
    bool IsDiffcultMoveTarget() const;
    bool IsSplineTarget() const;
    bool IsSpecialTarget() const { return IsSpecialTarget(movenType); }
    static bool IsSpecialTarget(TargetType type);
    static bool IsCommonMoveTarget(TargetType type);

    // The clock
    float GetMoveTime() const { return moveTime; }
    float GetMoveStartTime() const { return moveStartTime; }
    void SetStartTime(float time) { moveStartTime = time; }
    void ResetMoveTime() { moveTime = 0; }
    /// Starts over from where the target stands.
    void ResetParam();

    void OnStart() override;
    void OnUpdate() override { Move(); }

protected:
    /// Runs the glide's clock for a frame and gives its progress, from 0 to 1.
    float AdvanceRestore();
    /// Cycles completed at that time on the clock.
    float CyclesAt(float time) const;
    /// `initPostion` in the world.
    Vec3 Origin() const;

private:
    void MoveLine();
};

}  // namespace game
