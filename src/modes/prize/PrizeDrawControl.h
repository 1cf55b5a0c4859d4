#pragma once

#include "shooting/GameControl.h"
#include "shooting/GameStateMachine.h"

namespace game {

class PrizeUiManager;

/// Plays the prize draw: a table of gifts, each of which is a draw (`GameDrawPrize`). More arrows are on
/// offer every time they run out.
class PrizeDrawControl : public GameControl {
public:
    void InitGameUi() override;
    void StartProc() override;
    void CheckArrowOutBridle() override { CheckSpecialOutTarget(); }
    void JudegeFinishOrGoNextRound() override;
    void WaitForContinue() override;

    void HitBallonTargetProc(int score) override { HitGiftTargetProc(score); }
    void HitGiftTargetProc(int score) override;
    void ScoreProcWithLevModeGift() override;
    void ScoreProcWithLevModeBottleMxN() override;

    void FinishGame() override;
    void PassThisLev() override;
    /// Prizes are paid as they are won.
    void AwardForThisLev() override {}
    void OverGameDelay() override { Run(ShowFinishUIDelay(true)); }

private:
    /// Totals an arrow, after which `targetsLeft` stand on the table.
    void ScoreArrow(int targetsLeft);

    Ref<PrizeUiManager> prizeUiManager;
};

class PrizeStateMachine : public GameStateMachine {
public:
    void InitStateFunctions() override;
};

}  // namespace game
