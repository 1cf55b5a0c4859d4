/*
 * Moves the shooting camera through a shot. After each frame OnAfterFrame reads the shoot status
 * and hands over to one move: zooming in, chasing the arrow, or viewing the hit. The glides and
 * the zoom share a pattern, in which a flag marks the first frame, the start pose is stored, and
 * Advance turns a clock into progress. Init must come before OnStart, which already uses the
 * control and the camera found there. ResetShootCamera clears the flags so that the next shot's
 * moves start afresh.
 */
#include "shooting/CameraManager.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "hud/ClassicUiManager.h"
#include "modes/classic/ClassicControl.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/mission/MissionController.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"

namespace game {
namespace {

constexpr float kNearTarget = 10;
constexpr float kNearChaseDistance = 4.5f;
/// The part of `timeBtwRound` for which the camera is back at the shooter already.
constexpr float kSettleTime = 0.2f;
// In degrees per second; at 60 frames a second it allows 10 degrees a frame.
constexpr float kTurnBackSpeed = 600;

/// Runs `clock` for a frame, up to `duration`, and gives its share of that.
float Advance(float& clock, float duration) {
    // The cap makes the result exactly 1 at the end, which the callers test for. `duration` must
    // be above zero.
    clock = std::min(clock + Clock::FrameTime(), duration);
    return clock / duration;
}

// Angles run from 0 to 360, so 180 and above stand for negative ones. Inside the edges the camera
// does not turn; beyond them it follows, behind by the lag. If the lag were 10 and the edges 350
// and 10, 25 would give 15, 340 would give 350, and 5 would give 0.
float Trail(float angle, float negativeEdge, float positiveEdge) {
    const float lag = GameConfig::maxDownAimStaticRotation;
    if (angle >= 180) return angle <= negativeEdge ? angle + lag : 0;
    return angle >= positiveEdge ? angle - lag : 0;
}

}  // namespace

COMPONENT(CameraManager, Component) {
    FIELDS(senceInitor, shootingSmoothCurv, curveBack);
}

void CameraManager::Init() {
    ReadConfData();
    object().Find("TestCamera")->Destroy();
    gameControl = senceInitor->gameController->Get<GameControl>();
    shootCamera = senceInitor->shooters.at(0)->Find<Camera>("AimCamera");
    ResetViewField();
}

void CameraManager::OnStart() {
    // CameraBack turns towards this rotation until ResetShootCameraStartRatation replaces it.
    shootCameraStartRatation = Eye().Rotation();
    gameControl->ResetShootCameraPostion();
    arrow = gameControl->shooterManager->GetCurArrow();
    ResetBridleParam();
}

void CameraManager::OnAfterFrame() {
    using enum ShootStatus;
    switch (gameControl->getShootStatus()) {
        case aiming: return CameraGoAhead();
        case shooting: return CameraShootingProc();
        case otherShooting: return CameraFollowArrowProc();
        case showResult:
        case otherShowResult:
            // FollowArrowOver clears this flag itself, so the status change is requested once for
            // a flight and not on every frame.
            if (isFollowArrowOver) FollowArrowOver();
            return LookAtArrow();
        case moveToBridleCenter:
        case otherMoveToBridleCenter:
            // A miss has no hit to view and goes straight on to the judgement.
            return gameControl->isHitBridle ? CameraViewArrow() : gameControl->JudegeFinishOrGoNextRound();
        // At the end the camera rests where it came to look at the last arrow.
        case finish: isCameraBack = false; return;
        default: return;
    }
}

Ref<Object> CameraManager::Shooter() const {
    return gameControl->shooterManager->object();
}

void CameraManager::LookatTarget(Ref<Object> src, Ref<Object> target, float maxDegrees) {
    if (!src || !target) return;
    const Quat facing = LookRotation(Normalized(target->Position() - src->Position()));
    src->SetRotation(RotateTowards(src->Rotation(), facing, maxDegrees));
}

void CameraManager::LookAtArrow() {
    // defRotation is a rate per second, so the frame time turns it into this frame's limit.
    LookatTarget(Eye(), arrow, defRotation * Clock::FrameTime());
}

// ---- At the shooter

void CameraManager::ResetViewField() {
    shootCamera->fov = GameConfig::viewOfShootCamare;
}

// Keeps the world position, for the glide. The object is kept too, because ResetBridleParam reads
// its local position and needs this method to have run first.
void CameraManager::ResetAimOffset() {
    aimOffsetObj = Shooter()->Find("AimOffsetObj");
    aimOffset = aimOffsetObj->Position();
}

void CameraManager::ResetShootCameraPostionForCourseAndRush() {
    ResetAimOffset();
    Eye().SetPosition(aimOffset);
}

void CameraManager::ResetShootCameraPosForChangeTurn() {
    gameControl->ResetShootCameraPostionForChangeTurn();
}

void CameraManager::ResetShootCamera() {
    isCameraBack = isCameraBackStart = isCameraGoAhead = isCameraToBridleMoving = false;
    // A classic match leaves the eye where it is, since its next turn opens with a glide from
    // there.
    if (GameDataManager::gameMode != GameMode::classicsolo) Eye().SetLocalPosition(initLocalposShootCamera);
    arrow = gameControl->shooterManager->GetCurArrow();
    ResetBridleParam();
}

void CameraManager::ResetBridleParam() {
    // Must precede MeasureFlight, which measures from this target to the arrow. Without an arrow
    // the former distance stays.
    bridle = senceInitor->GetCurBridle();
    initLocalposShootCamera = aimOffsetObj->LocalPosition();
    MeasureFlight();

    const float distance = gameControl->GetBridleDesignDistance();
    ResetInitPerfList(distance);
    // Sets how far behind the arrow a chase ends; near targets use the fixed distance.
    distLastBtwCameraAndArrow =
        distance <= kNearTarget ? kNearChaseDistance : GameConfig::distLastBtwCameraAndArrow;
}

Quat CameraManager::TrailingRotation(Vec3 shooterAngles) {
    return Euler(
        {Trail(shooterAngles.x, GameConfig::maxUpAimStaticRotation, GameConfig::maxDownAimStaticRotation),
         Trail(shooterAngles.y, GameConfig::maxLeftStaticRotation, GameConfig::maxRightAimStaticRotation),
         shooterAngles.z});
}

// With `isSet` false the rotation is only stored, and the eye turns to it later.
void CameraManager::ResetShootCameraStartRatation(bool isSet) {
    shootCameraStartRatation = TrailingRotation(Shooter()->EulerAngles());
    if (isSet) Eye().SetRotation(shootCameraStartRatation);
}

void CameraManager::CameraGoAhead() {
    // The first frame only records the start; movement begins with the next one.
    if (!std::exchange(isCameraGoAhead, true)) {
        startPostionCamera = Eye().LocalPosition();
        vectorMove = kForward * distFrmCmrToSight;
        brideGoAheadTime = 0;
        return;
    }
    const EquipData& sight = EquipDataManager::GetCurEquipData(EquipType::sight);
    // A smaller field of view magnifies, so the sight's bonus is subtracted: a view of 40 and a
    // bonus of 5 would give 35. isBoomin overrides the sight altogether.
    const float zoomedView =
        gameControl->isBoomin
            ? GameConfig::maxAimView
            : GameConfig::aimViewOfShootCamare - EquipDataManager::GetEquipPropData(sight, PropType::zoomin);
    const float progress = Advance(brideGoAheadTime, GameConfig::timeCameraGoAhead);
    Eye().SetLocalPosition(startPostionCamera + vectorMove * curveBack.Evaluate(progress));
    // The zoom is linear in time, while the position above follows the curve.
    shootCamera->fov = Lerp(GameConfig::viewOfShootCamare, zoomedView, progress);
}

// ---- The glide that opens a turn

void CameraManager::ShowPlayerTurn() {
    if (GameDataManager::gameMode == GameMode::classicsolo) {
        ShowClassicPalyerTurn();
    } else if (GameDataManager::GetGameLevData()) {
        ShowSinglePalyerTurn();
    }
}

// Call it each frame until it returns true. That happens on the arriving frame alone, because
// isTurnPrepare is then clear and another call would begin a new glide. aimOffset must be current
// before the first call.
bool CameraManager::GlideToShooter() {
    if (!std::exchange(isTurnPrepare, true)) {
        startPostionCamera = Eye().Position();
        vectorMove = aimOffset - startPostionCamera;
        backLastTime = 0;
        isCameraArriveCenter = false;
    }
    const float progress = Advance(backLastTime, GameConfig::timeTurnToPlayer);
    isTurnPrepare = progress < 1;
    // The last frame sets the goal itself, so the arrival is exact whatever value the curve ends
    // on.
    Eye().SetPosition(isTurnPrepare ? startPostionCamera + vectorMove * curveBack.Evaluate(progress)
                                    : aimOffset);
    return !isTurnPrepare;
}

void CameraManager::ShowSinglePalyerTurn() {
    if (!GlideToShooter()) return;
    gameControl->environmentManager->resetWindForce(gameControl->isNoWind);
    gameControl->setShootStatus(ShootStatus::idle);
    // A mission's countdown starts only now, so the glide costs the player no time.
    if (const auto mission = gameControl.As<MissionController>(); mission && mission->cutDownTime > 0)
        mission->isCutDown = true;
}

void CameraManager::ShowClassicPalyerTurn() {
    const Ref<ClassicControl> classic = gameControl.As<ClassicControl>();
    // True only on the first frame, and must be tested before GlideToShooter sets the flag.
    if (!isTurnPrepare) {
        classic->classicUiManager->ShowPlayerTurn();
        Eye().SetRotation(shootCameraStartRatation);
    }
    if (!GlideToShooter()) return;

    gameControl->aimTime = 0;
    gameControl->isTimeCritical = false;
    classic->classicUiManager->StartReflushAimTime();
    gameControl->environmentManager->resetWindForce(false);
    gameControl->GetGameUi()->btnPauseGame->object().Show();

    // Read before the status is overwritten below. In showSence the match record decides who
    // shoots; afterwards the status itself tells whose turn it is.
    const ShootStatus status = gameControl->getShootStatus();
    const bool isPlayersTurn = status == ShootStatus::showSence
                                   ? ClassicDataManager::GetCurClassicData()->self == 1
                                   : status == ShootStatus::selfTurn;
    gameControl->setShootStatus(isPlayersTurn ? ShootStatus::idle : ShootStatus::otherIdle);
    if (!isPlayersTurn) classic->OtherDrawIdleProc();
    classic->isTurnPrepare = false;
}

// ---- After the flight

void CameraManager::CameraViewArrow() {
    // The end point is fixed on the first frame, and the status change is requested just once
    // there.
    if (!std::exchange(isCameraToBridleMoving, true)) {
        moveToCntStartPos = Eye().Position();
        moveToCntEndPos = arrow->Position() + GameConfig::offsetViewAfterHitBridle;
        viewBrideLastTime = 0;
        gameControl->ChangeShootStatutsDelay();
    }
    // Ends timeSmooth earlier than timeWhenMoveCnt, so the eye rests for the remainder.
    const float progress = Advance(viewBrideLastTime, GameConfig::timeWhenMoveCnt - timeSmooth);
    isCameraArriveCenter = progress >= 1;
    Eye().SetPosition(Lerp(moveToCntStartPos, moveToCntEndPos, progress));
    LookAtArrow();
}

// isCameraToBridleMoving is still set if the hit was viewed. That path moves on to the next round
// at once, while the other glides back over repeated calls.
void CameraManager::GotoNextRound() {
    if (isCameraToBridleMoving) {
        ViewBridleOver();
    } else {
        CameraBack();
    }
}

void CameraManager::ViewBridleOver() {
    isCameraToBridleMoving = isCameraArriveCenter = false;
    if (GameConfig::aimViewMode == 1) {
        // Only stores the rotation here; the eye is not turned by this call.
        ResetShootCameraStartRatation(false);
    } else {
        Eye().SetLocalEuler(Vec3(0));
    }
    gameControl->ChangeShootStatutsDelay();
    gameControl->gotoNextRound();
}

void CameraManager::CameraBack() {
    // The flag stays set after arrival, so further calls hold the end position until
    // ResetShootCamera or the finish status clears it.
    if (!std::exchange(isCameraBack, true)) {
        backStartPos = Eye().Position();
        // Converted to world space once, from the shooter's place at this moment; the goal does
        // not follow later movement.
        backEndPos = Shooter()->ToWorld(initLocalposShootCamera);
        backLastTime = 0;
    }
    const float progress = Advance(backLastTime, GameConfig::timeBtwRound - kSettleTime);
    Eye().SetPosition(Lerp(backStartPos, backEndPos, curveBack.Evaluate(progress)));
    if (GameConfig::aimViewMode == 1) {
        Eye().SetRotation(
            RotateTowards(Eye().Rotation(), shootCameraStartRatation, kTurnBackSpeed * Clock::FrameTime()));
    }
}

}  // namespace game
