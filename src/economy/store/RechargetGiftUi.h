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
    void OnShown() override { ShowWaiting(); }
    void OnUpdate() override { ShowWaiting(); }

    /// Lists every pack.
    void InitUi();
    /// Lists two at most, for when the panel opens unasked.
    void AutoPushUi();

    /// Ignored while any purchase waits for the store's answer, this panel's or a shop's.
    void BuyGiftRequest(int index);
    /// Shows the end of this panel's purchase, whose pack the game has already handed out and marked as
    /// bought if it was paid. The bridge calls it once, and only while the panel is shown.
    virtual void BuyCallback(bool result);
    void ClickBtnCloseGift();
    void EnableContentGrid();

private:
    /// Replaces the cards, next frame, with those of these packs.
    void ShowPacks(std::vector<int> packs);
    void CreateCard(int index);
    void ShowPackDelivered();
    void RemoveBoughtCard();
    /// Greys the cards' buttons out and says so while the store has a purchase to answer.
    void ShowWaiting();

    RoutineId listing = RoutineId::none;
    int curIndex = 0;  ///< The pack being bought.
    bool isInit = false;
    bool isShowingWait = false;
};

}  // namespace game
