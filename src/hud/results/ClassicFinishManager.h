#pragma once

#include "hud/results/DuelResultScreen.h"

namespace game {

/// A result screen (menus/arena/ShowerFinish) on which both stakes pour into one coin. It offers no rematch
/// against the same rival, and can take the place of `ClassicFinishUi`.
class ClassicFinishManager : public DuelResultScreen {
public:
    Ref<Button> btnPlayAgain;
    /// The stakes.
    Ref<Object> imgFeel1, imgFeel2;
    Ref<Object> imgVS;
    Ref<Object> cvsGame;

private:
    void StartProc() override;
    void CheckEquipPush() override;
    void ShowPlayAgain() override;

    Routine PlayFlyOut();
    void PlayHidePlayers();
    void PlayWinGold();
    void GatherHeads();
    Routine CreateAGold(float delay, Ref<Object> stake);
};

class RushFinishManager : public ClassicFinishManager {
    const DuelMode& Mode() const override;
};

}  // namespace game
