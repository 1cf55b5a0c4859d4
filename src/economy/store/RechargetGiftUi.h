#pragma once

#include <string>
#include <vector>

#include "economy/rewards/RewardData.h"
#include "foundation/Game.h"

namespace game {

class TopUiManager;

/// The main menu's "palRechargeGift" (ui/store/GiftPacks): the packs of equipment and currency that are still
/// for sale. Each is sold once.
class RechargetGiftUi : public Component {
public:
    Ref<Object> giftContent;
    Ref<TopUiManager> topUiManager;
    Ref<Object> cvsUI;  ///< Where the outcome of a purchase opens.

    void OnLoaded() override;

    /// Lists every pack.
    void InitUi();
    /// Lists two at most, for when the panel opens unasked.
    void AutoPushUi();

    /// Ignored until the last purchase has been answered.
    void BuyGiftRequest(int index);
    virtual void BuyCallback(bool result);
    void ClickBtnCloseGift();
    void EnableContentGrid();

private:
    /// Replaces the cards, next frame, with those of these packs.
    void ShowPacks(std::vector<int> packs);
    void CreateCard(int index);
    void DeliverPack();
    void GiveGiftAfterBuy(const RechargeGiftData& pack);
    void RemoveBoughtCard();

    RoutineId listing = RoutineId::none;
    int curIndex = 0;  ///< The pack being bought.
    bool isBuying = false;
    bool isInit = false;
};

}  // namespace game
