#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "foundation/Game.h"

// The interchangeable ways to steer the player's shooter. One of them sits beside the round controller.
namespace game {

namespace GameInput {
class InertiaVirtualJoy;
}
class GameControl;
class Rocker;

/// What they share: the limits, the turn, and the camera that trails it.
class AimController : public Component {
public:
    Ref<GameControl> gameControl;
    Ref<Camera> shootCamera;
    Vec3 movement{0};  ///< The last turn.

    /// Turns by that many degrees to the right and up.
    void Move(float h, float v);

    void OnStart() override;

protected:
    bool IsAiming() const;

private:
    Object& Shooter() const;
    void MoveBorderLimit(float& h, float& v) const;
    void MoveShooter(float h, float v);
    void CameraMoveFollowBow();
};

/// The one in use: the stick's deflection sets the turning speed, more gently for a steadier bow and a
/// stronger sight.
class ShooterMoveControl : public AimController {
public:
    /// By `speedType`: from the deflection to degrees per physics step.
    std::vector<Curve> curveAimSmooth;
    int speedType = 0;
    float zoomin = 1;

    /// In degrees per second.
    float TurnSpeed(float deflection) const;

    void OnStart() override;
    void OnUpdate() override { MoveUpdate(); }

private:
    void MoveUpdate();
    void CheckImprovedStability();
};

/// The stick pushes a weight about, and the shooter turns as far as the weight moves.
class shooterMovement : public AimController {
public:
    /// By `speedType`: from the deflection to a tenth of the weight's drag.
    std::vector<Curve> curveAimSmooth;
    Ref<Rocker> rockerCapsule;
    float stability = 100;
    int speedType = 0;

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void UpdateForceToRocker();
    float CalDisplacementsAfterSmoothDrag(float deflection);
    void MoveToAim();

    Vec3 lastRockerPosition{0};
};

/// The shooter turns at the speed of the finger.
class GameMoveController : public AimController {
public:
    Ref<GameInput::InertiaVirtualJoy> virtualJoy;

    void OnUpdate() override { UpdateProc(); }

private:
    void UpdateProc();
};

}  // namespace game
