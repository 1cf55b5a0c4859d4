/*
 * Turns the player's shooter by one of three kinds of input: a stick read as a speed, a stick that
 * pushes a weight, or the speed of a finger. Each controller first asks `IsAiming`, then works out
 * a turn in degrees and hands it to `Move`. There the share that would go further past a limit is
 * dropped, the rest is added to the shooter's angles, and in view mode 1 the camera follows.
 */
#include "shooting/aim/AimControllers.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "hud/GameUiBaseManager.h"
#include "shooting/CameraManager.h"
#include "shooting/GameControl.h"
#include "shooting/ShooterManager.h"
#include "shooting/aim/GameInput.h"
#include "shooting/aim/InertiaVirtualJoy.h"
#include "shooting/aim/Rocker.h"
#include "shooting/aim/VirtualJoy.h"

namespace game {
namespace {

constexpr int kSteadiestSpeedType = 5;
/// Up to this a bow counts as unsteady, and has a shorter stick.
constexpr int kUnsteadySpeedType = 3;
constexpr float kShortStick = 0.8f;

int BowSpeedType() {
    const EquipData& bow = EquipDataManager::GetCurEquipData(EquipType::bow);
    // Stability counts from 1 and types from 0, and the cast cuts fractions: 3.5 gives type 2, and
    // anything below 2 gives 0.
    return std::max(0, static_cast<int>(EquipDataManager::GetEquipPropData(bow, PropType::stability) - 1));
}

/// A stronger sight slows the aim, so that it crosses the screen about as fast.
float SightSlowdown() {
    const EquipData& sight = EquipDataManager::GetCurEquipData(EquipType::sight);
    const float zoom = EquipDataManager::GetEquipPropData(sight, PropType::zoomin);
    return zoom >= 18 ? 0.45f : zoom > 12 ? 0.72f : zoom >= 8 ? 0.88f : 1;
}

/// Whether a turn would take an angle further beyond one of its limits.
bool IsBarred(float angle, float turn, float negativeLimit, float positiveLimit) {
    // Angles from 180 up stand for negative ones, 350 being -10, and a negative limit is written
    // the same way. With a limit of 330, an angle of 329 bars a further negative turn but lets one
    // back through.
    return angle >= 180 ? angle <= negativeLimit && turn < 0 : angle >= positiveLimit && turn > 0;
}

}  // namespace

COMPONENT(AimController, Component) {}

void AimController::OnStart() {
    gameControl = object().Get<GameControl>();
    if (gameControl) shootCamera = gameControl->cameraManager->shootCamera;
}

bool AimController::IsAiming() const {
    if (!gameControl) Log::Error("Script ShootManager is lost, please check it!!!");
    return gameControl && gameControl->getShootStatus() == ShootStatus::aiming;
}

// Needs `gameControl`; the controllers here get this far only after `IsAiming`, which is false
// without one.
Object& AimController::Shooter() const {
    return gameControl->shooterManager->object();
}

void AimController::Move(float h, float v) {
    // The limits come first, as `MoveShooter` applies the turn unchecked. Each axis is barred
    // alone, so the aim can still slide along a limit.
    MoveBorderLimit(h, v);
    MoveShooter(h, v);
    if (GameConfig::aimViewMode == 1) CameraMoveFollowBow();
}

void AimController::MoveBorderLimit(float& h, float& v) const {
    const Vec3 angles = Shooter().EulerAngles();
    if (IsBarred(angles.y, h, GameConfig::maxLeftRotation, GameConfig::maxRightAimRotation)) h = 0;
    if (IsBarred(angles.x, -v, GameConfig::maxUpAimRotation, GameConfig::maxDownAimRotation)) v = 0;
}

void AimController::MoveShooter(float h, float v) {
    // Pitch grows downwards, so turning up by 2 takes 2 off the x angle.
    movement = {-v, h, 0};
    Shooter().SetEulerAngles(Shooter().EulerAngles() + movement);
}

void AimController::CameraMoveFollowBow() {
    shootCamera->object().SetRotation(CameraManager::TrailingRotation(Shooter().EulerAngles()));
}

COMPONENT(ShooterMoveControl, AimController) {
    FIELDS(curveAimSmooth);
}

void ShooterMoveControl::OnStart() {
    AimController::OnStart();
    speedType = std::min(BowSpeedType(), kSteadiestSpeedType);
    CheckImprovedStability();
    zoomin = SightSlowdown();
}

void ShooterMoveControl::CheckImprovedStability() {
    // Needs `speedType` to be set already. Type 3 or lower jumps to 5 if the gear improves
    // stability, and otherwise gets the shorter stick.
    if (speedType > kUnsteadySpeedType) return;
    if (EquipDataManager::GetCurEquipData(EquipType::gear).chrct == EquipCharacteristic::improvedStability) {
        speedType = kSteadiestSpeedType;
    } else if (gameControl) {
        gameControl->GetGameUi()->virualJoy->Get<GameInput::VirtualJoy>()->SetJoyRound(kShortStick);
    }
}

float ShooterMoveControl::TurnSpeed(float deflection) const {
    // The curve gives degrees per physics step, so 0.1 at a step of 0.02 s becomes 5 degrees a
    // second before `zoomin`. `at` throws for a type without a curve.
    return curveAimSmooth.at(speedType).Evaluate(deflection) * zoomin / GameDataManager::fixedDeltaTime;
}

// This runs each frame and not each physics step: 50 steps a second would stutter on any display.
void ShooterMoveControl::MoveUpdate() {
    if (!IsAiming() || gameControl->isBullEye) return;
    const Vec2 stick = GameInput::MoveAxes();
    const Vec2 turn = Normalized(stick) * TurnSpeed(glm::length(stick)) * Clock::FrameTime();
    if (turn != Vec2(0)) Move(turn.x, turn.y);
}

COMPONENT(shooterMovement, AimController) {
    FIELDS(curveAimSmooth, rockerCapsule);
}

void shooterMovement::OnStart() {
    AimController::OnStart();
    stability = GameConfig::standardStability;
    speedType = BowSpeedType();
}

void shooterMovement::OnPhysicsStep() {
    if (!IsAiming()) return;
    // A push acts only in the weight's next step, so the turn taken below comes from movement
    // already made.
    UpdateForceToRocker();
    MoveToAim();
}

void shooterMovement::UpdateForceToRocker() {
    const Vec2 stick = GameInput::MoveAxes();
    rockerCapsule->drag = CalDisplacementsAfterSmoothDrag(glm::length(stick));
    rockerCapsule->AddForce({stick * stability, 0});
}

float shooterMovement::CalDisplacementsAfterSmoothDrag(float deflection) {
    // While tuning, such a type leaves the drag to `TestBowParam`.
    if (speedType > 9) return rockerCapsule->drag;
    // A type outside the list falls back to curve 0, and the field keeps that 0.
    if (speedType < 0 || speedType >= std::ssize(curveAimSmooth)) speedType = 0;
    return curveAimSmooth.at(speedType).Evaluate(deflection) * 10;
}

void shooterMovement::MoveToAim() {
    const Vec3 position = rockerCapsule->object().Position();
    // Storing the new position while taking the old one counts each stretch of travel once; one
    // unit of it turns the shooter by one degree.
    const Vec2 moved = position - std::exchange(lastRockerPosition, position);
    if (moved != Vec2(0)) Move(moved.x, moved.y);
}

COMPONENT(GameMoveController, AimController) {
    FIELDS(virtualJoy);
}

void GameMoveController::UpdateProc() {
    if (!IsAiming()) return;
    virtualJoy->UpdateInput();
    const Vec2 speed = virtualJoy->GetMoveSpeed();
    Log::Info("movmouse0: v={},h={}", ToText(speed.y), ToText(speed.x));
    if (speed != Vec2(0)) Move(speed.x * Clock::FrameTime(), speed.y * Clock::FrameTime());
}

}  // namespace game
