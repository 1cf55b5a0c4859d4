#pragma once

#include "shooting/GameControl.h"
#include "shooting/GameStateMachine.h"

namespace game {

class CourseUiManager;
class GameCourseManager;

/// The tutorial: a first shot, the wind, and then three hits, the last with the bull's-eye prop. It tells the
/// step machine what the player has done. Nothing is scored, and arrows never run out.
class CourseControl : public GameControl {
public:
    static constexpr int finishArrowCount = 3;

    Ref<CourseUiManager> courseUiManager;
    Ref<GameCourseManager> gameCourse;
    /// The hits that count towards the three.
    int arrowCount = 0;

    void init() override;
    void InitGameUi() override;
    void StartProc() override;
    float GetBridleDesignDistance() const override;
    void ResetShootCameraPostion() override;
    Ref<GameUiBaseManager> GetGameUi() const override;

    void IdleProc() override;
    void DrawPrepare() override;
    void DrawArrow() override;
    void aimBeforeShoot() override;
    void shoot() override;
    void ResetShooter() override;
    bool IsShootWithSlowCamera(float rings) const override;
    void ShootingProc() override;

    void SelfHitBridlePorc(int score, int realScore, float distWithCenter, float precisionScore) override;
    void SelfHitCollision() override;
    void NoticeNextStatus() override;
    void JudegeFinishOrGoNextRound() override { ReturnToShooter(); }

    void FinishGame() override;
    void SkipGame() override;

private:
    void CourseHitBridleProc(int realScore);
    /// Stores the tutorial as passed, and has the main menu wait for `gameOver`.
    void GotoGame();
    void EndSteps();
    Routine FinishCourse(float delay);
};

class CourseStateMachine : public GameStateMachine {
public:
    void InitStateFunctions() override;
};

}  // namespace game
