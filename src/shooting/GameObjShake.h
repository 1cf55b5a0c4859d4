#pragma once

#include "foundation/Game.h"

namespace game {

/// Jitters an object while `shake` lasts.
class GameObjShake : public Component {
public:
    Ref<Object> camTransform;  ///< Its own object unless set.
    float shake = 0;           ///< Seconds left.
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    float frame = 1;  ///< Scales each displacement.

    void OnShown() override;
    void OnUpdate() override;

private:
    Vec3 originalPos{0};
};

}  // namespace game
