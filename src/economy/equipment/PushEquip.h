#pragma once

#include "economy/equipment/EquipData.h"
#include "economy/equipment/TrialListener.h"
#include "foundation/Game.h"

namespace game {

/// "palPushEquip" (ui/equip/DailyPanel): today's recommended item on a menu, with a video that starts its
/// trial.
class PushEquip : public Component, public TrialListener {
public:
    Ref<Button> btnViewAdvForEquip;
    Ref<Object> pushEquip;  ///< Holds the item's picture.
    Template palPropItem;

    /// Shows the panel exactly while the type's recommendation is untried or on trial.
    void ShowIfOnOffer(EquipType type);
    void Init(EquipType type);
    void ClickBtnAdv();
    void ClickBtnPushEquip();
    void ViewVideoSuccessCallback();
    void ViewVideoFailedCallback();
    void TryEquipRefreshCallback(EquipType type) override;
    void TryEquipExpiredCallback(EquipType type) override;

private:
    void ShowButton();
    void ShowItem(const EquipData& equip);

    EquipType equipType = EquipType::bow;
    bool isViewAdv = false;  ///< A video is awaited.
};

}  // namespace game
