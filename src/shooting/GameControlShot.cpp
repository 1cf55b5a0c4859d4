// One shot, status by status: from the touch that draws the bow to the next arrow.

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiManger.h"
#include "hud/RingsManager.h"
#include "shooting/AimTimeManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/ArrowObj.h"
#include "shooting/CameraManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetColliders.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

constexpr float kPerfectSoundDelay = 0.065f;

}  // namespace

void GameControl::ShowPlayerTurn() {
    cameraManager->ShowSinglePalyerTurn();
}

void GameControl::IdleProc() {
    // One touch moves the status from idle to drawing the bow.
    if (Input::MouseDown()) beginShoot();
}

void GameControl::beginShoot() {
    status = ShootStatus::drawArrow;
}

void GameControl::DrawArrow() {
    shooterManager->DrawArrow();
}

void GameControl::aimBeforeShoot() {
    // The exchange returns the old value, so the prop panel is hidden on the first frame of aiming
    // only. ShootParamPrepare clears isTiming for the next arrow.
    if (!std::exchange(aimTimeManager->isTiming, true)) GetGameUi()->HidePropPal();
    // Holding on too long looses the arrow as well, at maxAimTime.
    if (Input::MouseUp() || aimTimeManager->duration >= GameConfig::maxAimTime) shoot();
}

// The steps depend on each other: the arrow is taken off the count before the result is foretold,
// and the result is known before EndRelease picks the spin and the sound.
void GameControl::shoot() {
    ShootParamPrepare();
    BeginRelease();
    AddVelocityAndCalResultEvaluate();
    GetGameUi()->RefreshArrowCountUi();
    EndRelease();
    // Cleared after the velocity is set, because the wind correction reads isBullEye. The
    // power-ups thus last for one shot.
    isBullEye = isNoWind = isBoomin = false;
}

void GameControl::ShootParamPrepare() {
    // The forecast uses the target's position at the release, so the target must stand still
    // during the flight.
    bridleManager->Movement()->PauseMove();
    // Taken off before the forecast, so that zero arrows left marks the arrow now in flight as the
    // last one.
    --arrowCountManager->arrowCount;
    aimTimeManager->isTiming = false;
}

void GameControl::BeginRelease() {
    // Restarts the forecast clock that AdvanceForecast adds to; a leftover value would cut this
    // shot's forecast phase short.
    shootForestLastTime = 0;
    isPreCalRings = false;
    shooterManager->isArrowNew = false;
    MusicManager::PlaySound("sound/ArrowShoot");
    CurArrow()->Get<ArrowObj>()->RecordEulerAngle(CurArrow()->Forward());
}

void GameControl::EndRelease(float bowHiddenTime) {
    // Detached with its world pose kept, so the arrow does not follow the shooter when the shooter
    // is turned back.
    CurArrow()->SetParent(nullptr, Keep::world);
    if (shootResult == ShootResult::perfecet) CurArrow()->Get<ArrowObj>()->StartRotaion();
    HideBowAndShooter();
    // The method is called by its name as text, so renaming ResetBowAndShooter means changing this
    // string too.
    CallLater("ResetBowAndShooter", bowHiddenTime);
    Run(shooterManager->ShowArrowEffectDelay(0));
    cameraManager->ResetViewField();
    Run(PlayArrowShotingSoundDelay(0));
}

Routine GameControl::PlayArrowShotingSoundDelay(float delay) {
    co_await Seconds{delay};
    PlayArrowShootSound();
}

// Needs the shootResult of this shot, so it may run only after the result has been foretold.
void GameControl::PlayArrowShootSound() {
    if (shootResult == ShootResult::perfecet) {
        Run(MusicManager::PlaySoundWithEvent(kPerfectSoundDelay, SoundEvent::arrowShotPerf));
    } else {
        MusicManager::PlaySoundWithEvent(SoundEvent::arrowShot);
    }
}

void GameControl::ShowBowAndShooter(bool isShown) {
    shooterManager->bow->SetActive(isShown);
    shooterManager->Arms()->SetActive(isShown);
}

void GameControl::HideBowAndShooter() {
    ShowBowAndShooter(false);
}

void GameControl::ResetBowAndShooter() {
    ShowBowAndShooter(true);
    shooterManager->ResetElbow();
    shooterManager->ResetBowString();

    // The camera is the shooter's child, but far down the range by now: the turn must not swing it about.
    Object& camera = cameraManager->shootCamera->object();
    const Vec3 position = camera.Position();
    const Quat rotation = camera.Rotation();
    // The camera's pose is saved before this turn and put back after it. Moving either step across
    // the turn would make the view jump.
    ResetShooter();
    camera.SetPosition(position);
    camera.SetRotation(rotation);
}

void GameControl::ResetShooter() {
    if (bridleManager->Movement()->IsMoveTarget()) {
        shooterManager->ResetMoveShootRotation();
    } else {
        shooterManager->ResetShootRotation();
    }
}

bool GameControl::AdvanceForecast() {
    // The sum stops at shootForestTime, so a long frame cannot push the camera past the end of the
    // forecast. The camera moves once more on the last frame before true is returned.
    shootForestLastTime = std::min(shootForestLastTime + Clock::FrameTime(), GameConfig::shootForestTime);
    cameraManager->CamerShootForestProc();
    return shootForestLastTime >= GameConfig::shootForestTime;
}

void GameControl::ShootForecast() {
    if (AdvanceForecast()) status = ShootStatus::shooting;
}

void GameControl::ShootingProc() {
    CheckArrowOutBridle();
    // A last arrow on a special target is already marked perfect, so hitBridle here means a ring
    // hit foretold without slow motion.
    const bool isLastHit = ArrowsLeft() <= 0 && shootResult == ShootResult::hitBridle;
    // Time is bent only while the camera follows the arrow. ShowResultProc puts the normal scale
    // back when the result is shown.
    if (cameraManager->isFollowArrow && (shootResult == ShootResult::perfecet || isLastHit))
        TimeScaleChange();
}

void GameControl::OtherShootingProc() {
    CheckArrowOutBridle();
}

void GameControl::ShowResultProc() {
    RestoreTimeScale();
}

// Sets the timer that leads to NoticeNextStatus. Statuses without a case start no timer, so they
// have to be left in some other way.
void GameControl::ChangeShootStatutsDelay() {
    const auto advanceIn = [this](float delay) { CallLater("NoticeNextStatus", delay); };
    using enum ShootStatus;
    switch (status) {
        case showResult:
            // A hit is shown for timeWhenshowResult, a miss for its own waiting time.
            return advanceIn(isHitBridle ? timeWhenshowResult : GameConfig::timeWaitWhenOutBridle);
        case otherShowResult: return advanceIn(timeWhenshowResult);
        case moveToBridleCenter:
        case otherMoveToBridleCenter: return advanceIn(timeWhenMoveCnt);
        case nextRound: return advanceIn(timeBtwRound);
        default: return;
    }
}

// The timed chain runs from showResult to moveToBridleCenter, then to the verdict, and from
// nextRound to nextDrawPrepare. The status is read when the timer fires, so a change made
// meanwhile decides what happens.
void GameControl::NoticeNextStatus() {
    using enum ShootStatus;
    switch (status) {
        case showResult: status = moveToBridleCenter; break;
        case moveToBridleCenter: JudegeFinishOrGoNextRound(); break;
        case nextRound: status = nextDrawPrepare; break;
        default: break;
    }
}

void GameControl::JudegeFinishOrGoNextRound() {
    // Arrows left are not enough to go on: once the total meets the third goal, the level finishes
    // early. The extra arrows are offered only when the quiver is empty.
    if (ArrowsLeft() > 0 && !GameLevTargetManager::CheckFinishTrainAllTarget(RingsManager::totalScore)) {
        ReturnToShooter();
    } else if (ArrowsLeft() <= 0 && MayOfferExtraArrows()) {
        cameraManager->isCameraToBridleMoving = true;
        status = ShootStatus::waitContinue;
    } else {
        status = ShootStatus::finish;
    }
}

// The offer is for the newest level, once per level, when the goals are not met and the gold
// covers the price.
bool GameControl::MayOfferExtraArrows() const {
    return GameDataManager::GetUnlockTrainLev() == GameDataManager::curTrainLevel && !isAddShootTime &&
           !GameLevTargetManager::IsPassThisLev(true) &&
           GameDataManager::gold >= GameConfig::castForExtralArrow;
}

void GameControl::ReturnToShooter() {
    cameraManager->isCameraToBridleMoving = true;
    SetStatusUnlessEnded(ShootStatus::nextRound);
}

void GameControl::WaitForContinue() {
    // Shows the offer on the first call and returns on later ones. The same flag makes
    // MayOfferExtraArrows refuse a second offer.
    if (std::exchange(isAddShootTime, true)) return;
    const Ref<GameUiManger> hud = GetGameUi().As<GameUiManger>();
    hud->RefershExtralArrowBorder();
    hud->ShowExtraArrowBorder();
}

void GameControl::GotoNextRound() {
    cameraManager->GotoNextRound();
}

void GameControl::gotoNextRound() {
    // The aim timer may be null, unlike the shooter manager used below.
    if (aimTimeManager) aimTimeManager->reset();
    shooterManager->NewRoundPrepare(0);
    CheckTargetLife();
}

void GameControl::CheckTargetLife() {
    // The target is replaced only when its life in hits is over; its colliders are reset after the
    // new target is in place.
    if (!senceInitor->CheckOverBridleLife()) return;
    ResetCurBridle();
    OtherColliderManager::ResetBridleManager();
}

void GameControl::ResetForDraw() {
    cameraManager->ResetShootCamera();
    isHitBridle = isEnterBridle = false;
    addTimeArrowAndSight = 0;
}

void GameControl::DrawPrepare() {
    ResetForDraw();
    // Special hits add to curRing, so without this the next arrow would be paid for the previous
    // one's hits again.
    RingsManager::curRing = 0;
    environmentManager->resetWindForce(false);
    GetGameUi()->btnPauseGame->object().Show();
    GetGameUi()->ShowPropPal();
    // The target was halted at the release. A stop effect skips this one resume and is used up, so
    // the target moves again after the next arrow.
    if (!std::exchange(isStopTarget, false)) bridleManager->Movement()->ResumeMove();
    status = ShootStatus::drawArrow;
}

}  // namespace game
