#pragma once

#include "foundation/Game.h"

namespace game {

/// An arrow: it spins in a perfect flight and quivers where it sticks.
class ArrowObj : public Component {
public:
    /// The quiver, from -1 to 1 over its time.
    Curve curve;
    Vec3 rotationPerSecond{0, 0, 5400};
    bool isRotation = false;
    /// Its forward direction at the release.
    Vec3 eulerArrowShoot{0};
    int shooterIdx = 0;
    /// Its shot has been called. Whatever it meets from now on, it only sticks.
    bool isJudged = false;

    void StartRotaion() { isRotation = true; }
    void StopRotaion() { isRotation = false; }
    void RecordEulerAngle(Vec3 forward) { eulerArrowShoot = forward; }
    void SetShooter(int index) { shooterIdx = index; }
    void BeginShake();

    void OnUpdate() override;

private:
    static constexpr float maxShakeTime = 0.5f;
    static constexpr float maxAngle = 6;

    void Shake();

    bool isShake = false;
    float lastShakeTime = 0;
    Vec3 initShakeAngles{0};
    Quat startRotation{1, 0, 0, 0};
    Quat targetRotation{1, 0, 0, 0};
};

}  // namespace game
