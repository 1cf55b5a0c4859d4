#pragma once

#include "foundation/GameTypes.h"
#include "screens/UiHelpers.h"

namespace game {

class GameControl;

/// The HUD's "palPropBuy" (ui/store/PropStore): sells props of one kind for diamonds, during a game.
class PropStore : public Component {
public:
    Ref<Button> btnBuyOne, btnBuyFive;

    void init(GamePropType propType, Ref<GameControl> control);
    void ClickBtnBuyOne() { Buy(1); }
    void ClickBtnBuyFive() { Buy(5); }
    void ClickBtnClose();
    /// Every button's press and release: a finger on the store must not draw the bow.
    void ClickBtnBegan();
    void ClickBtnCancel();

private:
    void Buy(int count);

    Ref<GameControl> gameControl;
    GamePropType type = GamePropType::bullseye;
    ClickLock isBuy;
};

}  // namespace game
