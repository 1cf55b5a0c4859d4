#pragma once

#include "shooting/GameControl.h"
#include "shooting/GameStateMachine.h"

namespace game {

/// Plays one round of a challenge run; each round is a scene of its own. Good arrows win arrows back, and the
/// run lasts as long as they do.
class ChallengeController : public GameControl {
public:
    void StartProc() override;

    void beginShoot() override;
    void DrawPrepare() override;
    void shoot() override;
    /// Equipment adds no points in a challenge run.
    void ScoreProcWithLevMode(int score, int realScore) override;
    void CheckEquipChrct(int realScore) override;
    void JudegeFinishOrGoNextRound() override;

    void FinishGame() override;
    /// Leads to the next round, or ends the run.
    void ChallengeModeFinish();
    /// One frame of the wait for the field to finish.
    void WaitAiGameOver();

private:
    void LetFieldShoot();
    void EndRun();

    int arrowsShot = 0;
};

class ChallengeStateMachine : public GameStateMachine {
public:
    void InitStateFunctions() override;
};

}  // namespace game
