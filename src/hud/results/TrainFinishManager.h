#pragma once

#include "hud/results/TrainResultScreen.h"

namespace game {

/// A plainer result screen that can stand in for `TrainFinishUi`. It leaves the chest and the strength to the
/// training map.
class TrainFinishManager : public TrainResultScreen {
public:
    /// Free of charge.
    void RetryGame();
    /// Returns to the map, which offers the next level.
    void GoNextLev();

    void OnUpdate() override;

private:
    void StartProc() override;
    void ShowButtons() override;
    Routine ShowSuccessStepByStep();
    void ShowOffers();

    Ref<Object> imgBtmResult;
    Vec3 posEndResult{0};
};

}  // namespace game
