#pragma once

#include "economy/equipment/EquipData.h"
#include "foundation/Game.h"

namespace game {

class EquipShopUiManager;

/// A cell of the equipment shop's list (UI/equipItem).
class EquipItem : public Component {
public:
    void Init(Ref<EquipShopUiManager> shop, int position, const EquipData& equip);
    void ClickBtnItem();

private:
    void ShowPrice(const EquipData& equip);

    Ref<EquipShopUiManager> equipShopUi;
    int index = 0;
};

}  // namespace game
