#pragma once

#include "foundation/Game.h"

namespace game {

/// The time spent aiming this arrow. It never counts in training or the prize draw.
class AimTimeManager : public Component {
public:
    // What is left; a HUD may lack either.
    Ref<Text> txtAimTime;
    Ref<Slider> slider;

    float duration = 0;
    bool isTiming = false;

    void reset();

    void OnCreated() override { reset(); }
    void OnUpdate() override;
};

}  // namespace game
