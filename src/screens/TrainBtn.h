#pragma once

#include "foundation/Game.h"

namespace game {

class TranlevUiManager;

/// One level's button on the training map (menus/map/Level).
class TrainBtn : public Component {
public:
    void SetTrainLevel(int level, Ref<TranlevUiManager> levUiManager);
    void SetUnlock(bool isUnlock);
    /// Marks it as the highest open level.
    void ShowLevUnlockAndNoPass();
    /// From 1 to 3.
    void ShowStars(int stars);

    void ClickBtn();
    void ClickBegan();
    void ClicCancel();
    void Delete() { object().Destroy(); }

private:
    /// A level with a chest keeps its golden face, whatever is asked for.
    void SetFace(std::string_view uiName);

    int trainLevel = 0;
    Ref<TranlevUiManager> tranlevUiManager;
    Tween pulse;
};

/// A chest beside a level (menus/map/Chest). The screen, not the chest, shows what it holds.
class TrainingChest : public Component {
public:
    int chestId = 0;

    void ClickChest() {}
};

}  // namespace game
