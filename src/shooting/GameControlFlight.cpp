// The flight is a straight line, fixed at the release; so the release can foretell the result exactly.

#include "economy/equipment/EquipDataManager.h"
#include "engine/physics/Physics.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiBaseManager.h"
#include "shooting/ArrowObj.h"
#include "shooting/Ballistics.h"
#include "shooting/CameraManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

// How far an arrow flies on behind special targets before its hits are totalled.
constexpr float kBehindBottles = 5;
constexpr float kBehindOtherSpecials = 15;

}  // namespace

// Special targets get their own release speed, so the kind of target is looked up before the draw
// distance is turned into arrowImplus.
void GameControl::CalArrowImplus(float distBridle) {
    const bool isSpecial = TargetMovement::IsSpecialTarget(GameDataManager::GetBridleType());
    arrowImplus =
        Ballistics::ReleaseSpeed(distBridle, EquipDataManager::GetCurEquipData(EquipType::bow), isSpecial);
}

Vec3 GameControl::CalShootVelocityToArrow() const {
    return shooterManager->object().Forward() * arrowImplus;
}

// The arrow starts beside the line of sight, so the sideways and vertical gap is closed evenly
// over the flight. A gap of 0.3 over a flight of 0.5 seconds adds 0.6 per second; z stays 0, so
// this part does not change the time to the target.
Vec3 GameControl::CalExtralVelocityToArrow(float timeFly) {
    offsetArrowAndSight = Vec3(Vec2(shooterManager->sight->Position() - CurArrow()->Position()), 0);
    return offsetArrowAndSight / timeFly + CalWindOffsetAdd(timeFly);
}

Vec3 GameControl::CalWindOffsetAdd(float timeFly) const {
    // A bull's-eye shot takes no wind at all. shoot() clears isBullEye after the velocity has been
    // worked out, so the flag covers one arrow.
    if (isBullEye) return Vec3(0);
    const float windDistance = Ballistics::WindDistance(GetBridleDesignDistance());
    // The wind is given as an offset over the whole flight; dividing by the flight time makes it a
    // velocity, as with the sight gap.
    return environmentManager->AddWindOffset(CurArrow(), windDistance) / timeFly;
}

// Must run before CalExtralVelocityToArrow, which divides by the camera's timeShooting.
void GameControl::PrepareChase(Vec3 aimedVelocity) {
    cameraManager->ReadConfData();
    cameraManager->CalShootingTime(aimedVelocity);
}

// The order matters: the aimed velocity gives the flight time, the time gives the correction, and
// the sum gives the forecast. AdjustPerfVelocity then reads shootResult from that forecast, so the
// body gets its velocity last.
void GameControl::AddVelocityAndCalResultEvaluate() {
    const Vec3 aimed = CalShootVelocityToArrow();
    PrepareChase(aimed);
    const Vec3 velocity = aimed + CalExtralVelocityToArrow(cameraManager->timeShooting);
    CalResultEvaluate(velocity);
    CurArrow()->Get<Body>()->AddVelocity(AdjustPerfVelocity(velocity));
}

// Does the same sum in two steps, adding the aimed velocity to the body at once and the correction
// after the flight time is known. The returned total can be handed to a forecast.
Vec3 GameControl::CalAndArrowAddVelocity() {
    const Vec3 aimed = AddShootVelocityToArrow();
    PrepareChase(aimed);
    return aimed + AddExtralVelocityToArrow();
}

Vec3 GameControl::AddShootVelocityToArrow() {
    const Vec3 aimed = CalShootVelocityToArrow();
    CurArrow()->Get<Body>()->AddVelocity(aimed);
    return aimed;
}

Vec3 GameControl::AddExtralVelocityToArrow() {
    const Vec3 correction = CalExtralVelocityToArrow(cameraManager->timeShooting);
    CurArrow()->Get<Body>()->AddVelocity(correction);
    return correction;
}

void GameControl::CalResultEvaluate(Vec3 velocityShoot) {
    // Special targets have no rings to foretell. The last arrow is treated as perfect and skips
    // the forecast phase; earlier ones count as hits and go through it.
    if (bridleManager->Movement()->IsSpecialTarget()) {
        const bool isLastArrow = ArrowsLeft() <= 0;
        shootResult = isLastArrow ? ShootResult::perfecet : ShootResult::hitBridle;
        status = isLastArrow ? ShootStatus::shooting : ShootStatus::shootForecast;
        return;
    }
    preRings = PreCalRingsWithOutRay(velocityShoot);
    if (!IsShootWithSlowCamera(preRings)) return ForetellNormalShot();
    shootResult = ShootResult::perfecet;
    status = ShootStatus::shooting;
    // Sets the status again one frame later, provided the arrow is still in flight by then.
    Run(ChangeStatueNextFps(ShootStatus::shooting));
}

// Judges like CalResultEvaluate for ring targets, but also sets the camera speed itself and leaves
// the arrow's velocity as it is.
void GameControl::ShootResultEvaluate(Vec3 velocityShoot) {
    preRings = PreCalRingsWithOutRay(velocityShoot);
    if (IsShootWithSlowCamera(preRings)) {
        shootResult = ShootResult::perfecet;
        cameraManager->CalCameraToBridlePerfSpeed();
        status = ShootStatus::shooting;
    } else {
        ForetellNormalShot();
        cameraManager->CalCameraToBridleSpeed();
    }
}

void GameControl::ForetellNormalShot() {
    // A forecast of 0 rings or fewer means the arrow will miss the target; anything above is a hit
    // that does not earn slow motion.
    shootResult = preRings <= 0 ? ShootResult::outBridle : ShootResult::hitBridle;
    status = ShootStatus::shootForecast;
}

Routine GameControl::ChangeStatueNextFps(ShootStatus next) {
    co_await NextFrame{};
    // In a long frame the arrow may have struck an obstacle already.
    if (IsShootingAndOutTarget(true)) status = next;
}

float GameControl::PreCalRingsWithOutRay(Vec3 velocityShoot) {
    return bridleManager->CalPrecisionScore(Getppredictionmagnitude(velocityShoot));
}

float GameControl::Getppredictionmagnitude(Vec3 velocityShoot) {
    // Position plus velocity times flight time is exact because the flight is straight. The
    // landing point is also kept in arrowHitTargetPositon; the distance returned ignores depth and
    // uses x and y.
    arrowHitTargetPositon = CurArrow()->Position() + velocityShoot * cameraManager->timeShooting;
    return glm::length(Vec2(arrowHitTargetPositon - bridle->Position()));
}

// Slow motion is for a bull's eye, or for a last arrow that scores at all. With arrows left, a
// forecast just below minBullEye gets the normal camera.
bool GameControl::IsShootWithSlowCamera(float rings) const {
    return rings >= GameConfig::minBullEye || (ArrowsLeft() <= 0 && rings > 0);
}

bool GameControl::IsLastArrowHitTarget() const {
    return ArrowsLeft() <= 0 && shootResult != ShootResult::outBridle;
}

// Relies on shootResult being set already. A normal shot keeps its velocity; a perfect one is
// refitted first, so that the camera speed is worked out from the new flight time.
Vec3 GameControl::AdjustPerfVelocity(Vec3 arrowVelocity) {
    if (shootResult != ShootResult::perfecet) {
        cameraManager->CalCameraToBridleSpeed();
        return arrowVelocity;
    }
    const Vec3 fitted = FitToSlowMotion(arrowVelocity);
    cameraManager->CalCameraToBridlePerfSpeed();
    return fitted;
}

Vec3 GameControl::FitToSlowMotion(Vec3 arrowVelocity) {
    // Must be saved before SetShootingTimeWhenPerfect replaces timeShooting.
    const float naturalTime = cameraManager->timeShooting;
    cameraManager->SetShootingTimeWhenPerfect();
    // Keeps velocity times time constant, so the arrow still lands on the foretold point. At 40
    // units per second for 0.5 seconds it covers 20 units; stretched to 1 second it flies at 20
    // and covers the same 20.
    return arrowVelocity * naturalTime / cameraManager->timeShooting;
}

void GameControl::TimeScaleChange() {
    // The curve is read over twice the flight time: when timeShooting has elapsed, it is read at
    // 0.5.
    const float scale = curve.Evaluate((Clock::Now() - startTime) / (2 * cameraManager->timeShooting));
    Clock::SetTimeScale(scale);
    // The physics step shrinks with the time scale, so slow motion stays smooth. At a scale of
    // 0.25 the step is a quarter of the usual one, and as many steps run per real second as
    // before.
    Clock::SetPhysicsStep(GameDataManager::fixedDeltaTime * scale);
}

void GameControl::RestoreTimeScale() {
    Clock::SetTimeScale(1);
    Clock::SetPhysicsStep(GameDataManager::fixedDeltaTime);
}

// A special target takes the check over completely, because flying past it may follow several hits
// and is not a miss in itself.
void GameControl::CheckArrowOutBridle() {
    if (!CheckSpecialOutTarget() && HasArrowPassed(GameConfig::outTargetBuffer)) CallMiss();
}

bool GameControl::CheckSpecialOutTarget() {
    if (!bridleManager->Movement()->IsSpecialTarget()) return false;
    SpecialOverTargetPorc();
    return true;
}

void GameControl::SpecialOverTargetPorc() {
    if (HasArrowPassed(GetSpecilOverBuff())) EndSpecialFlight();
}

float GameControl::GetSpecilOverBuff() const {
    const TargetType type = GameDataManager::GetBridleType();
    return type == TargetType::bottlePlat || type == TargetType::bottleMXN ? kBehindBottles
                                                                           : kBehindOtherSpecials;
}

bool GameControl::HasArrowPassed(float buffer) const {
    // The arrow flies towards larger z. With outBridleZ at 50 and a buffer of 5, it has passed
    // from z 55 on.
    return CurArrow()->Position().z >= outBridleZ + buffer;
}

void GameControl::RetireArrow() {
    // The arrow stays in the scene until the delayed destroy, so it is marked as judged for that
    // time.
    CurArrow()->Get<ArrowObj>()->isJudged = true;
    CurArrow()->Destroy(GameConfig::timeDestoyOutArrow);
}

// The status leaves the shooting phase here, so one arrow is counted as one miss. isHitBridle set
// to false makes ChangeShootStatutsDelay use the waiting time for a miss.
void GameControl::CallMiss() {
    MusicManager::PlaySoundWithEvent(SoundEvent::missTarget);
    GameLevTargetManager::CheckChangeTargetRecOutObj();
    isHitBridle = false;
    status = ShootStatus::showResult;
    bridleManager->Movement()->PauseMove();
    RetireArrow();
    cameraManager->NoticeArrowOver();
    GetGameUi()->showPoint(-1, false);
}

void GameControl::EndSpecialFlight() {
    // Totals the hits of this arrow before it is retired. If it hit nothing, curRing is still 0
    // and ScoreSpecialArrow records a miss.
    SelfHitCollisionAfterHitSpecial();
    RetireArrow();
}

}  // namespace game
