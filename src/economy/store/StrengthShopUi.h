#pragma once

#include "foundation/Game.h"

namespace game {

class TopUiManager;

/// The top bar's "palStrength" (ui/store/StrengthShop): sells strength for diamonds.
class StrengthShopUi : public Component {
public:
    Ref<Object> content;
    Template strengthItem;
    Template imgAwardModel;  ///< What rains down after a purchase.
    Ref<Object> canvas;      ///< Where it does.
    Ref<TopUiManager> topUiManager;

    void OnShown() override { isBuying = false; }
    void OnStart() override { LoadCoinItems(); }
    void ClickBuy(int index);

private:
    void LoadCoinItems();
    Routine RecharSuccess();
    Routine RefreshResultDelay(float delay);

    bool isBuying = false;
};

/// A row of the strength shop.
class StrengthItem : public Component {
public:
    void SetCurrencyInfo(Ref<StrengthShopUi> shop, int row);
    void SetItemContent();
    void ClickBuy();

private:
    Ref<StrengthShopUi> strengthShopUi;
    int index = 0;
};

}  // namespace game
