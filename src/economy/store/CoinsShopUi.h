#pragma once

#include <string>

#include "economy/store/StoreData.h"
#include "foundation/Game.h"

namespace game {

class TopUiManager;

/// The top bar's "palCoins" (ui/store/CoinShop): sells gold for money. The bridge knows it by its object's
/// name, "CoinShopUiController".
class CoinsShopUi : public Component {
public:
    Ref<Object> content;
    Template coinsItem;
    Template imgAwardModel;    ///< What rains down after a purchase.
    Ref<Object> cvsCoinsShop;  ///< Where it does.
    Ref<TopUiManager> palTopUi;

    void OnStart() override;
    void OnShown() override { StartProc(); }
    void OnUpdate() override { ShowWaiting(); }
    virtual void StartProc() { ShowWaiting(); }

    /// Builds the rows anew, with the prices known so far.
    virtual void LoadCoinItems();
    /// Ignored while any purchase waits for the store's answer, this shop's or another's.
    virtual void StartBuyProduct(std::string pid, int index);
    /// Shows the end of this shop's purchase, which the game has already delivered if it was paid. The
    /// bridge calls it once, and only while the shop is shown.
    virtual void BuyCallback(bool result);

    /// The video pays diamonds in either shop.
    void ClickAdvForGold();
    /// Pays only for a video that this shop asked for.
    void AdvForGoldCallback();
    void ClickBack();

    /// Celebrates currency that the caller has credited, and brings the bar's counter up to date.
    void RechargeEvent();

protected:
    virtual Routine RefreshResultDelay(float delay);
    /// Tells the equipment shop, if it is the one who asked.
    virtual void CheckHasIapCallback(Ref<Component> who);
    virtual Routine BuyProduct(std::string productid);

    void CreateRows(CurrencyType type, int count);
    void EndPurchase(bool isPaid);

    int selectIndex = 0;

private:
    Routine RecharSuccess();
    /// Greys the rows out and says so while the store has a purchase to answer.
    void ShowWaiting();

    Ref<Text> txtBuyFail;
    bool isWatchingAdv = false;
    bool isShowingWait = false;
};

/// "palDiamond" (ui/store/DiamondShop), on the object "DiamondShopUiController".
class DiamondShopUi : public CoinsShopUi {
public:
    void LoadCoinItems() override;

private:
    Routine RefreshResultDelay(float delay) override;
};

/// A row of either shop.
class CoinsShopItem : public Component {
public:
    int index = 0;  ///< Among the products of its currency.
    CurrencyType type = CurrencyType::gold;

    void SetItemContent();
    void ClickBuy();

private:
    const RechargeData& Product() const;
};

}  // namespace game
