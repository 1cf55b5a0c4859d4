/*
 * Displaces the object around the position taken in `OnShown` while `shake` runs down.
 */
#include "shooting/GameObjShake.h"

namespace game {

COMPONENT(GameObjShake, Component) {
    FIELDS(camTransform, shake, shakeAmount, decreaseFactor, frame);
}

void GameObjShake::OnShown() {
    if (!camTransform) camTransform = object();
    originalPos = camTransform->LocalPosition();
}

void GameObjShake::OnUpdate() {
    if (shake <= 0) {
        shake = 0;
        // This also runs on frames without a shake, so a position set elsewhere is overwritten at
        // the next update.
        return camTransform->SetLocalPosition(originalPos);
    }
    const Vec2 roll{Random::Float(), Random::Float()};
    camTransform->SetLocalPosition(originalPos + Vec3(roll * shakeAmount - 1.0f, 0) * frame);
    shake -= Clock::FrameTime() * decreaseFactor;
}

}  // namespace game
