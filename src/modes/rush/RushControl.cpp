/*
 * Runs the race from the ready countdown to the bell, with the player's shots in between.
 * BeginGame starts the clock, the wind and the rival's first shot together, and `isCutDown` keeps
 * all three going: once GameCutDown clears it, the wind loop ends and the rival releases nothing
 * more. The player's arrow ends as a hit, a collision or a miss, and an accurate hit skips the
 * look at the target. Both sides' hits meet in ScoreProc, which writes to the shared race data.
 */
#include "modes/rush/RushControl.h"

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "hud/ExcetingUi.h"
#include "hud/RushUiManager.h"
#include "modes/rush/RushDataManager.h"
#include "modes/rush/RushDentargMatch.h"
#include "platform/UmengTrack.h"
#include "shooting/CameraManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

using Race = RushDataManager;
using enum ShootStatus;

constexpr float kFirstWindDelay = 0.1f;

// Arena 2 is still low, arena 4 still normal, and everything from 5 up is hard.
GameDifficult DifficultyOf(int arena) {
    return arena <= 2 ? GameDifficult::low : arena <= 4 ? GameDifficult::normal : GameDifficult::hard;
}

}  // namespace

COMPONENT(RushControl, GameControl) {
    // ReleaseOtherArrow schedules this method by its name in a string, so a rename has to change
    // both places.
    HANDLERS(ResetOtherShooter);
}

// The pointer is followed unchecked, so a current arena must be chosen before anything here asks
// for its data.
const RushData& RushControl::Arena() {
    return *Race::GetCurRushData();
}

// ---- Setting up

void RushControl::init() {
    Race::InitRushData();
    WireScene();
    senceInitor->CreateBridleForRush();
    environmentManager->AwakeProc();
}

void RushControl::InitGameUi() {
    rushUiManager = ResourceManager::CreateGameObj("core/RushUiController")->Get<RushUiManager>();
}

void RushControl::StartProc() {
    ResetCurBridle();
    status = readyForGame;
    rushUiManager->ReadyForGame();
    // The status must be readyForGame by now: that is what makes the override wait for the
    // countdown instead of the usual delay between shots.
    ChangeShootStatutsDelay();
    GameDataManager::SetStaticData(GameStasticsType::rushRecord, GameDataManager::rushPlayCount + 1);
    UmengTrack::Track(UmengTrack::Level, 1, Arena().umengID);
    CheckHasAsync("cvsRushSelect");
}

void RushControl::CalArrowImplus(float distBridle) {
    GameControl::CalArrowImplus(distBridle);
    // Distance over flight time is the launch speed, which equals the impulse for a body of unit
    // mass: 30 units in 0.5 seconds would need 60.
    otherArrowImplus = distBridle / GameConfig::otherArrowFlyTime;
}

float RushControl::GetBridleDesignDistance() const {
    return Arena().distBridle;
}

void RushControl::ResetShootCameraPostion() {
    cameraManager->ResetShootCameraPostionForCourseAndRush();
}

Ref<GameUiBaseManager> RushControl::GetGameUi() const {
    return rushUiManager;
}

int RushControl::ShooterIndex(bool isSelf) {
    // `self` counts from 1 and the index from 0. With self 1 the player is 0 and the rival 1; with
    // self 2 the player is 1 and the rival 0.
    return isSelf ? Arena().self - 1 : 2 - Arena().self;
}

Ref<ShooterManager> RushControl::GetShooterManager(bool isSelf) const {
    return senceInitor->GetShooterManager(ShooterIndex(isSelf));
}

bool RushControl::IsSelf(int playerIndex) const {
    return playerIndex == ShooterIndex(true);
}

// ---- The clock and the wind

void RushControl::BeginGame() {
    status = idle;
    bridleManager->Movement()->ResumeMove();
    rushUiManager->BeginRefreshLastTime();
    // Set before the two routines below are started, since both give up when they find it false.
    isCutDown = true;
    GeneralFirstShootForOther();
    Run(RefreshWind(kFirstWindDelay));
}

void RushControl::OnUpdate() {
    // The clock goes first, so the base update already sees `finish` in the frame in which time
    // runs out.
    if (isCutDown) GameCutDown();
    GameControl::OnUpdate();
}

void RushControl::GameCutDown() {
    // Counts up: this is the time already raced, and the race ends when it reaches the total.
    Race::rushLastTime += Clock::FrameTime();
    if (Race::rushLastTime < GameConfig::rushTotalTime) return;
    // Stops the clock, so the end is reached once. A rival arrow in flight keeps moving, because
    // that depends on `isAiShooting` instead.
    isCutDown = false;
    SetStatusUnlessEnded(finish);  // A race that was given up is not settled.
}

Routine RushControl::RefreshWind(float delay) {
    co_await Seconds{delay};
    // Checked after each wait, so the loop outlives the bell by up to one interval but changes no
    // wind in that time.
    while (isCutDown) {
        environmentManager->ResetWindParam(windChangeCount++);
        environmentManager->resetWindForce(false);
        co_await Seconds{GameConfig::rushRefreshWindTime};
    }
}

// ---- The player's shot

void RushControl::aimBeforeShoot() {
    if (Input::MouseUp()) shoot();
}

void RushControl::shoot() {
    // The target stands still from the release on. GotoNextRound or DrawPrepare sets it moving
    // again.
    bridleManager->Movement()->PauseMoveWaitRestore();
    BeginRelease();
    const Vec3 velocity = CalAndArrowAddVelocity();
    EndRelease();
    ShootResultEvaluate(velocity);
}

void RushControl::ResetShooter() {
    const Ref<ExcetingUi> meter = rushUiManager->excetingUi;
    // The meter can be absent, so it is tested before it is asked. The special rotation needs both
    // a meter in its excited state and a moving target; otherwise the common reset applies.
    if (meter && meter->IsInExceting() && bridleManager->Movement()->IsMoveTarget())
        shooterManager->ResetMoveShootRotationExceting();
    else
        GameControl::ResetShooter();
}

void RushControl::CheckArrowOutBridle() {
    // Until the arrow has passed the target by the buffer it may still hit, so each frame before
    // that leaves everything alone.
    if (!HasArrowPassed(GameConfig::outTargetBuffer)) return;
    isHitBridle = false;
    status = showResult;
    RetireArrow();
    MusicManager::PlaySoundWithEvent(SoundEvent::missTarget);
    DrainMeter();
    cameraManager->NoticeArrowOver();
    rushUiManager->showPoint(-1, false);
}

void RushControl::SelfHitCollision() {
    DrainMeter();
    SetStatusUnlessEnded(showResult);
}

// Drains by reporting a shot of precision 0, through the same call that a hit uses; without a
// meter nothing happens.
void RushControl::DrainMeter() {
    if (const Ref<ExcetingUi> meter = rushUiManager->excetingUi)
        meter->RefreshExcetingPercentWithScore(0, GameDifficult::low);
}

void RushControl::SelfHitBridlePorc(int score, int realScore, float /*distWithCenter*/,
                                    float precisionScore) {
    PlayScoreSound(score, precisionScore);
    // The bell may have rung while the arrow flew. The status then stays as it is, but the score
    // below is still recorded.
    SetStatusUnlessEnded(showResult);
    ScoreProc(score, true, precisionScore, realScore);
    // With a meter, its excited state after this hit decides the fast return; without one, the
    // precision of this hit alone does.
    const bool isFast =
        rushUiManager->excetingUi ? HitBridleWithExcting(precisionScore) : HitBridle(precisionScore);
    if (!isFast) return cameraManager->NoticeArrowOver();

    // No look at the hit: straight back to the bow.
    MusicManager::PlaySoundWithEvent(SoundEvent::speedUp);
    cameraManager->ResetRoundParam();
    ReturnToShooter();
}

bool RushControl::HitBridleWithExcting(float precisionScore) {
    rushUiManager->excetingUi->RefreshExcetingPercentWithScore(precisionScore, DifficultyOf(Race::curLevel));
    return rushUiManager->excetingUi->IsInExceting();
}

bool RushControl::HitBridle(float precisionScore) {
    // A precision of 8.5 earns the quick return in arena 2 and above, but not in arena 1.
    return precisionScore >= (Race::curLevel == 1 ? 9 : 8);
}

void RushControl::ScoreProc(int score, bool isSelf, float precisionScore, int realScore) {
    // The total must be updated before the HUD is told, as the HUD is given only the side and not
    // the points.
    Race::RecordScore(isSelf, score);
    rushUiManager->RecordScore(isSelf);
    // The rival's hit ends here: only the player's precision, with the wind and target conditions
    // it was shot in, feeds the opponent model.
    if (!isSelf) return rushUiManager->ShowRivalPoint(realScore);
    rushUiManager->showPoint(realScore, false);
    RushDentargMatch::GetInstance().RecordEvaluate(precisionScore, environmentManager->windForce,
                                                   Arena().distBridle, Arena().bridleMoveCycle);
}

void RushControl::PlayScoreSound(int score, float precisionScore) {
    if (precisionScore >= GameConfig::minBullEye)
        Run(MusicManager::PlaySoundWithEvent(0.f, SoundEvent::niceShoot));
    else if (precisionScore >= 1)
        Run(MusicManager::PlaySoundWithEvent(0.f, SoundEvent::getArrowPoints, score));
    else
        Run(MusicManager::PlaySoundWithEvent(0.f, SoundEvent::missTarget));
}

void RushControl::HideArrowEffect(bool isSelf, Ref<Object> arrow) {
    // The rival has nocked its next arrow by the time one lands.
    GetShooterManager(isSelf)->HideArrowEffect(arrow);
}

// ---- From one shot to the next

void RushControl::ChangeShootStatutsDelay() {
    if (status == readyForGame)
        CallLater("NoticeNextStatus", GameConfig::rushReadyTime);
    else
        GameControl::ChangeShootStatutsDelay();
}

void RushControl::NoticeNextStatus() {
    // Tells the end of the countdown from the end of an ordinary shot, as both arrive through this
    // one callback.
    if (status == readyForGame)
        BeginGame();
    else
        GameControl::NoticeNextStatus();
}

void RushControl::GotoNextRound() {
    const Ref<TargetMovement> movement = bridleManager->Movement();
    // Only a target that a shot has paused is sent back; one that is standing for another reason
    // is left alone.
    if (movement->isPauseWaitRestore()) movement->MoveBrildeToRestore();
    cameraManager->GotoNextRound();
}

void RushControl::DrawPrepare() {
    // A HUD button, held, cuts the glide short. That must not leave a standing target to shoot at.
    const Ref<TargetMovement> movement = bridleManager->Movement();
    // Restores the movement at once, where GotoNextRound lets the target glide back first.
    if (movement->isPauseWaitRestore()) movement->RestoreBrildeMove();
    ResetForDraw();
    status = drawArrow;
}

}  // namespace game
