#pragma once

#include "foundation/GameEventManager.h"

namespace game {

class EquipShopUiManager;

/// Opens the shop on the item that a pop-up pointed to.
class ShopGuidSubscriber : public GameEventSubscriber {
public:
    Ref<EquipShopUiManager> equipShopUi;

    void DealWithEventWhenCheck() override;
};

/// Opens the shop on the bow whose power the player lacks.
class TresholdGuidSubscriber : public GameEventSubscriber {
public:
    Ref<EquipShopUiManager> equipShopUi;

    void DealWithEventWhenCheck() override;
};

/// Recommends the item that suits a level just reached.
class LevelUpSubscriber : public GameEventSubscriber {
public:
    Ref<Object> cvsParent;

    void DealWithEventWhenCheck() override;
};

}  // namespace game
