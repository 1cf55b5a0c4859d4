/*
 * Plays one mission from its opening scene to the result, against a countdown when `cutDownTime`
 * is above zero. Each update advances the clock and then runs the shared state handling. The rings
 * of a shot are foretold at release; when it hits, the score is booked first, and then either the
 * camera dwells on the target or, in a timed mission, a good hit sends play straight back to the
 * shooter. Play stops when time is up, no arrows are left, or the goals are decided early.
 */
#include "modes/mission/MissionController.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "hud/ExcetingUi.h"
#include "hud/MissionUiControl.h"
#include "modes/mission/MissionDataManager.h"
#include "shooting/CameraManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

/// How far past the special targets an arrow flies before its hits are totalled.
constexpr float kSpecialOverBuffer = 15;
/// The missions from which the excitement meter is harder to fill.
constexpr int kFirstNormalMission = 30;
constexpr int kFirstHardMission = 140;
/// Without a meter, the ring that earns a quick return: the higher one up to this distance.
constexpr float kNearDistance = 35;
constexpr float kNearQuickRing = 8;
constexpr float kFarQuickRing = 7;
/// Away from the training levels a special prize is rarer, by this factor; one in so many is a diamond.
constexpr int kPrizeRarity = 3;
constexpr int kDiamondOdds = 3;
/// The analytics' stage of a level begun.
constexpr int kLevelBegun = 1;

// The lower bounds are inclusive: mission 29 is low, 30 to 139 are normal, and 140 is hard.
GameDifficult DifficultyOf(int missionId) {
    if (missionId < kFirstNormalMission) return GameDifficult::low;
    return missionId < kFirstHardMission ? GameDifficult::normal : GameDifficult::hard;
}

}  // namespace

COMPONENT(MissionController, GameControl) {}

void MissionController::InitGameUi() {
    missionUiManager = ResourceManager::CreateGameObj("core/MissionUiController")->Get<MissionUiControl>();
    gameUiManager = missionUiManager;
}

void MissionController::StartProc() {
    ResetCurBridle();
    missionUiManager->BeginGame();
    status = ShootStatus::showSence;
    Run(GoToFinishUi("cvsMissionSelect"));
    TrackLevel(kLevelBegun);

    isCutDown = false;
    lastCutDownTime = 0;
    // IsTimed reads this field, so it has to be set before the choice below. Zero means that the
    // mission has no clock and hides the time display.
    cutDownTime = GameLevTargetManager::GetRushTargetTime();
    IsTimed() ? missionUiManager->BeginRefreshLastTime() : missionUiManager->HideTimeUi();
}

// ---- The clock

void MissionController::OnUpdate() {
    // The clock goes first, so when time runs out the shared handling sees the finish in the same
    // frame.
    GameCutDown();
    GameControl::OnUpdate();
}

void MissionController::GameCutDown() {
    if (!isCutDown || status == ShootStatus::pause) return;
    lastCutDownTime += Clock::FrameTime();
    if (lastCutDownTime < cutDownTime) return;
    // Cleared so that the end fires once. A level that has already ended keeps its status.
    isCutDown = false;
    SetStatusUnlessEnded(ShootStatus::finish);
}

void MissionController::CheckEquipChrct(int realScore) {
    CheckExtralTime(realScore);
    CheckStopTarget(realScore);
}

void MissionController::CheckExtralTime(int realScore) {
    const EquipData& bow = EquipDataManager::GetCurEquipData(EquipType::bow);
    if (!isCutDown || bow.chrct != EquipCharacteristic::addTime || realScore < bow.chrctCond) return;
    // Time is granted by lowering the seconds already counted: at 50 of 60 with an effect of 5,
    // the count drops to 45 and 15 seconds remain. It may fall below zero early on, which leaves
    // more than the full limit.
    lastCutDownTime -= static_cast<float>(bow.chrctEffect);
    missionUiManager->AddExtralTime(bow.chrctEffect);
}

// ---- A shot

void MissionController::DrawPrepare() {
    GameControl::DrawPrepare();
    missionUiManager->ReflushTargetHelpBorder(false);
}

void MissionController::CalResultEvaluate(Vec3 velocityShoot) {
    preRings = PreCalRingsWithOutRay(velocityShoot);
    // A timed mission never takes the slow-camera branch, however good the foretold rings are, so
    // the clock does not run on through it.
    if (IsTimed() || !IsShootWithSlowCamera(preRings)) return ForetellNormalShot();
    shootResult = ShootResult::perfecet;
    status = ShootStatus::shooting;
}

void MissionController::CheckArrowOutBridle() {
    if (CheckSpecialOutTarget() || !HasArrowPassed(GameConfig::outTargetBuffer)) return;
    // A timed miss is fed to the meter as a score of 0.
    if (IsTimed() && missionUiManager->excetingUi)
        missionUiManager->excetingUi->RefreshExcetingPercentWithScore(0, GameDifficult::low);
    CallMiss();
}

void MissionController::SpecialOverTargetPorc() {
    if (HasArrowPassed(kSpecialOverBuffer)) EndSpecialFlight();
}

void MissionController::SelfHitBridlePorc(int score, int realScore, float, float precisionScore) {
    PlayScoreSound(score, precisionScore);
    // An arrow that lands after time is up is heard but earns nothing.
    if (IsTimed() && lastCutDownTime >= cutDownTime) return;

    ScoreProcWithLevMode(score, realScore);
    SetStatusUnlessEnded(ShootStatus::showResult);
    // The score must be booked before this point, because the quick return below judges the goals
    // at once. An untimed mission stops at the first test and never touches the meter.
    if (!IsTimed() || !EarnsQuickReturn(precisionScore)) return cameraManager->NoticeArrowOver();

    MusicManager::PlaySoundWithEvent(SoundEvent::speedUp);
    cameraManager->isCameraToBridleMoving = true;
    cameraManager->ResetRoundParam();
    JudegeFinishOrGoNextRound();
}

bool MissionController::EarnsQuickReturn(float precisionScore) {
    const Ref<ExcetingUi> meter = missionUiManager->excetingUi;
    // At 30 metres a 7.5 does not earn the quick return, as 8 is needed there; at 40 metres it
    // does, as 7 is enough.
    if (!meter)
        return precisionScore >=
               (GetBridleDesignDistance() <= kNearDistance ? kNearQuickRing : kFarQuickRing);
    // Refreshed before it is read, so the present hit can itself bring on the excitement that
    // earns the return.
    meter->RefreshExcetingPercentWithScore(precisionScore,
                                           DifficultyOf(GameDataManager::GetGameLevData()->id));
    return meter->IsInExceting();
}

void MissionController::ScoreProcWithLevMode(int score, int realScore) {
    ScoreRing(score, realScore, 0);
}

void MissionController::DrawPrizeForSpecic() {
    DrawSpecialPrize(kPrizeRarity * GameConfig::specialPrizeProb, kDiamondOdds);
}

void MissionController::JudegeFinishOrGoNextRound() {
    // The clock may have ended the level while the arrow was in flight; that result must not be
    // overwritten.
    if (HasEnded()) return;
    const bool isDecided =
        GameLevTargetManager::CheckGameFailedAdvance() || GameLevTargetManager::CheckGameSuccessAdvance();
    if (ArrowsLeft() > 0 && !isDecided) return ReturnToShooter();
    // Stopped here so that the countdown cannot run on behind the result.
    isCutDown = false;
    status = ShootStatus::finish;
}

// ---- The end

void MissionController::FinishGame() {
    // The goal panel is refreshed as each arrow is drawn, so the last one would be missing beside the result.
    missionUiManager->ReflushTargetHelpBorder(false);
    EndLevel();
}

void MissionController::PassThisLev() {
    status = ShootStatus::Sucess;
    // This takes the mission off the uncompleted list but leaves it in the pool, where its award
    // is still to be collected.
    MissionDataManager::FinishOneMission(MissionDataManager::GetCurMissionDataId());
    GameLevTargetManager::result = true;
}

void MissionController::OverGameDelay() {
    PassTargetShow(true);
    Run(ShowFinishUIDelay(true));
}

}  // namespace game
