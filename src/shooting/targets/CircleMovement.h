#pragma once

#include "foundation/Game.h"

namespace game {

/// Takes its object clockwise round a point: the tutorial's circling hint.
class CircleMovement : public Component {
public:
    float r = 0;
    /// The angle, in degrees.
    float w = 0;
    /// In degrees per second.
    float speed = 0;
    Vec3 dotCircle{0};
    /// The last offset from the centre.
    float x = 0, y = 0;
    bool isRun = false;

    /// The circle about `position` on which the object now stands.
    void SetCircle(Vec3 position);
    void Move() { isRun = true; }
    void PauseMove() { isRun = false; }

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
