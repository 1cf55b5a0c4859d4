/*
 * Moves its object round a fixed centre, turning the angle by the frame's time and leaving z
 * alone.
 */
#include "shooting/targets/CircleMovement.h"

namespace game {

COMPONENT(CircleMovement, Component) {
    FIELDS(r, dotCircle);
}

void CircleMovement::SetCircle(Vec3 position) {
    dotCircle = position;
    r = glm::distance(position, object().Position());
}

void CircleMovement::OnStart() {
    isRun = true;
    // From 120 degrees it reaches 0 after one second, and a full turn takes three.
    w = 120;
    speed = -120;
}

void CircleMovement::OnUpdate() {
    if (!isRun) return;
    w += speed * Clock::FrameTime();
    x = std::cos(glm::radians(w)) * r;
    y = std::sin(glm::radians(w)) * r;
    object().SetPosition({dotCircle.x + x, dotCircle.y + y, object().Position().z});
}

}  // namespace game
