/*
 * Runs one round of the player's challenge while the simulated field shoots alongside. A shot wins
 * arrows by its score and re-ranks the player, then play either returns to the shooter or the
 * round finishes. Finishing copies the scene's arrows and score into ChallengeDataManager's
 * statics, which carry the run from one round's scene to the next. When the run ends, reward and
 * records are settled first, then the field plays on while a waiting state polls for its end.
 */
#include "modes/challenge/ChallengeController.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiManger.h"
#include "hud/RingsManager.h"
#include "modes/challenge/AIChallegeDataManager.h"
#include "modes/challenge/AIManager.h"
#include "platform/GameSDKManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

using Challenge = ChallengeDataManager;

constexpr float kLeastWaitForField = 2;

class WaitAiGameFunc final : public GameStateFunction {
public:
    void Execute(GameControl& gamecontrol) override {
        // The cast throws std::bad_cast for a control of another type, so this state needs a
        // ChallengeController.
        dynamic_cast<ChallengeController&>(gamecontrol).WaitAiGameOver();
    }
};

}  // namespace

COMPONENT(ChallengeStateMachine, GameStateMachine) {}

void ChallengeStateMachine::InitStateFunctions() {
    GameStateMachine::InitStateFunctions();
    Register<WaitAiGameFunc>(ShootStatus::waitAiGame);
}

COMPONENT(ChallengeController, GameControl) {}

void ChallengeController::StartProc() {
    aiManager = object().Get<AIManager>();
    GameLevTargetManager::ResetTargetData();  // A round has no goals, but the last level's are still there.
    CheckHasAsync("cvsChallengeRank");        // Before the base's: the first way back holds.
    GameControl::StartProc();
}

// ---- A shot

void ChallengeController::beginShoot() {
    GameControl::beginShoot();
    LetFieldShoot();
}

void ChallengeController::DrawPrepare() {
    GameControl::DrawPrepare();
    LetFieldShoot();
}

void ChallengeController::LetFieldShoot() {
    aiManager->BeginAiPlayRound();
    gameUiManager->Run(gameUiManager->RefreshRankDetal());
}

void ChallengeController::shoot() {
    GameControl::shoot();
    ++Challenge::totalArrowCounts;
    ++arrowsShot;
    gameUiManager->RefreshPalRoundRank();
}

void ChallengeController::ScoreProcWithLevMode(int score, int realScore) {
    ScoreRing(score, realScore, 0);
}

void ChallengeController::CheckEquipChrct(int realScore) {
    if (const int arrowsWon = AIPlayer::ArrowsWonBy(realScore); arrowsWon > 0) {
        arrowCountManager->arrowCount += arrowsWon;
        gameUiManager->AddExtralArrowAndRefresh(arrowsWon);
    }
    CheckStopTarget(realScore);
}

void ChallengeController::JudegeFinishOrGoNextRound() {
    Challenge::UpdateRank(RingsManager::totalScore, *aiManager);
    gameUiManager->RefreshPalTotalRank();
    // `arrowsShot` starts at 0 in each round's scene, so the round ends at its own arrow count or
    // when the stock is empty, whichever comes first.
    if (ArrowsLeft() > 0 && arrowsShot < Challenge::GetCurRoundData()->arrowCount) return ReturnToShooter();
    status = ShootStatus::finish;
}

// ---- The end

void ChallengeController::FinishGame() {
    EquipDataManager::CheckIsTryOnce();
    MusicManager::PlaySoundWithEvent(SoundEvent::finish);
    ChallengeModeFinish();
}

void ChallengeController::ChallengeModeFinish() {
    status = ShootStatus::Sucess;
    Challenge::surplusArrowCount = ArrowsLeft();
    Challenge::curRings = RingsManager::totalScore;
    // Must come before the index moves on: the reward and the record check both read `curIndex` as
    // the round in which the run ended.
    if (ArrowsLeft() <= 0 || Challenge::IsLastRound()) return EndRun();
    ++Challenge::curIndex;
    ShowFinishUI(false);
}

void ChallengeController::EndRun() {
    GameDataManager::ChangeGold(Challenge::BalanceReward());
    Challenge::CheckBreakRecord();
    if (GameConfig::isUseSDK) GameSDKManager::s_instance->googleUploadLB(Challenge::curRings, 0);
    // Started after the reward and the records are done, since the field borrows `curIndex` until
    // it has finished.
    aiManager->ContinueAiPlay();
    status = ShootStatus::waitAiGame;
    waitTimeForAi = 0;
    gameUiManager->ShowWaitAiPal();
}

void ChallengeController::WaitAiGameOver() {
    waitTimeForAi += Clock::FrameTime();
    // Both conditions must hold: a field that is done after 0.5 seconds still leaves the wait to
    // run to 2.
    if (!AIChallegeDataManager::isGameOver || waitTimeForAi < kLeastWaitForField)
        return gameUiManager->WaitingForAi();
    gameUiManager->WaitingForAiEnd();
    status = ShootStatus::Sucess;
    gameUiManager->NoticeWaitAiOk();
}

}  // namespace game
