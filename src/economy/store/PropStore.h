#pragma once

#include "foundation/GameTypes.h"
#include "screens/UiHelpers.h"

namespace game {

class GameControl;

/// The HUD's "palPropBuy" (ui/store/PropStore): sells props of one kind for diamonds, during a game.
/// The HUD keeps touches away from the bow for as long as it is open.
class PropStore : public Component {
public:
    Ref<Button> btnBuyOne, btnBuyFive;

    void init(GamePropType propType, Ref<GameControl> control);
    void ClickBtnBuyOne() { Buy(1); }
    void ClickBtnBuyFive() { Buy(5); }
    void ClickBtnClose();

private:
    void Buy(int count);

    Ref<GameControl> gameControl;
    GamePropType type = GamePropType::bullseye;
    ClickLock isBuy;
};

}  // namespace game
