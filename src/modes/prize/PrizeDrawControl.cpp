/*
 * Runs the prize draw's rules on top of the common shooting flow. A gift that is hit goes to
 * GameDrawPrize for its draw, while the arrow's rings are totalled separately by ScoreArrow for
 * both kinds of table. After each arrow the game finishes, returns to the bow or waits while more
 * arrows are offered. PrizeStateMachine ties each status to the state that handles it.
 */
#include "modes/prize/PrizeDrawControl.h"

#include "foundation/ResourceManager.h"
#include "hud/PrizeUiManager.h"
#include "hud/RingsManager.h"
#include "modes/prize/GameDrawPrize.h"
#include "platform/UmengTrack.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/targets/BottleTargetGroup.h"
#include "shooting/targets/ColorIndicators.h"
#include "shooting/targets/GiftTargetGroup.h"

namespace game {

COMPONENT(PrizeDrawControl, GameControl) {
    FIELDS(gameDrawPrize);
}

void PrizeDrawControl::InitGameUi() {
    prizeUiManager = ResourceManager::CreateGameObj("core/PrizeUiController")->Get<PrizeUiManager>();
    // Both references point to one HUD: the base type for the common flow, the derived one for the
    // calls that only this mode makes.
    gameUiManager = prizeUiManager;
}

void PrizeDrawControl::StartProc() {
    ResetCurBridle();
    prizeUiManager->BeginGame();
    status = ShootStatus::showSence;
    Run(GoToFinishUi("cvsMainMenu"));
    UmengTrack::Track(UmengTrack::Level, 1, "minigame");
}

// ---- Scoring

void PrizeDrawControl::HitGiftTargetProc(int score) {
    RecordOneSpecialTargetHit(score);
    gameDrawPrize->PrizeDraw(true);
}

void PrizeDrawControl::ScoreProcWithLevModeGift() {
    ScoreArrow(bridleManager.As<GiftTargetGroup>()->GetGiftCountOnTheTable());
}

void PrizeDrawControl::ScoreProcWithLevModeBottleMxN() {
    // Zero rings or fewer is a miss, and this step belongs to misses alone; ScoreArrow handles the
    // record of a hit.
    if (RingsManager::curRing <= 0) GameLevTargetManager::CheckChangeTargetRecOutObj();
    ScoreArrow(bridleManager.As<BottleTargetGroup>()->GetGiftCountOnTheTable());
    const Ref<BottleChange> indicator = prizeUiManager->bottleChange;
    if (!indicator->IsIndicateChangeSelf()) Run(indicator->ChangeBottleIndicateDelay(0.5f, false));
}

void PrizeDrawControl::ScoreArrow(int targetsLeft) {
    const int points = RingsManager::curRing;
    RingsManager::AddScore(points);
    // A hit has shown its prize already.
    if (points <= 0) {
        prizeUiManager->showPoint(points, true);
    } else {
        GameLevTargetManager::CheckChangeTargetRecWithRing(points);
    }
    GameLevTargetManager::CheckGiftLeft(targetsLeft);
    PassTargetShow(false);
}

// ---- The end

void PrizeDrawControl::JudegeFinishOrGoNextRound() {
    if (HasEnded()) return;
    // Success is tested before the arrows, so a game won with its last arrow finishes instead of
    // offering more.
    if (GameLevTargetManager::CheckGameSuccessAdvance()) {
        status = ShootStatus::finish;
    } else if (ArrowsLeft() <= 0) {
        // Clearing the flag lets WaitForContinue make its offer once for this shortage.
        isAddShootTime = false;
        status = ShootStatus::waitContinue;
    } else {
        ReturnToShooter();
    }
}

void PrizeDrawControl::WaitForContinue() {
    // The exchange gives the old value: the first call finds false and shows the offer, and later
    // calls return here until the arrows run out again.
    if (std::exchange(isAddShootTime, true)) return;
    prizeUiManager->RefershExtralArrowBorder();
    prizeUiManager->ShowExtraArrowBorder();
}

void PrizeDrawControl::FinishGame() {
    EndLevel();
}

void PrizeDrawControl::PassThisLev() {
    status = ShootStatus::Sucess;
    GameLevTargetManager::result = true;
}

COMPONENT(PrizeStateMachine, GameStateMachine) {}

void PrizeStateMachine::InitStateFunctions() {
    RegisterShotStates();
    Register<ShowSenceFunc>(ShootStatus::showSence);
    Register<WaitForContinueFunc>(ShootStatus::waitContinue);
    Register<PauseGameFunc>(ShootStatus::pause);
    Register<GameFailedFunc>(ShootStatus::Fail);
    Register<GameSuccessFunc>(ShootStatus::Sucess);
    Register<GameOverFunc>(ShootStatus::gameOver);
}

}  // namespace game
