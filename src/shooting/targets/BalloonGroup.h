#pragma once

#include <vector>

#include "shooting/targets/BridleManager.h"

namespace game {

/// Rows of balloons in place of a face. An arrow flies on through them; they are never refilled.
class BalloonGroup : public BridleManager {
public:
    void Init() override;

    void OnStart() override;
};

/// One balloon, worth a point.
class BalloonTargets : public Component {
public:
    Ref<GameControl> gameControl;
    /// Taken in turn by the balloons of a row.
    std::vector<Color> colors;

    void Init(Ref<GameControl> gamecontrol);

    void OnContact(const Contact& contact) override;
};

}  // namespace game
