#pragma once

#include "economy/rewards/RewardData.h"
#include "foundation/Game.h"

namespace game {

class CoinsShopUi;
class FreeEquipGuid;
class TopUiManager;
class ViewAdvForDouble;

/// The main menu's "palSignin" (ui/rewards/SignIn): the week's awards. It closes only by today's being taken.
class SignUi : public Component {
public:
    Ref<Object> signContent;  ///< Its children are the days, in order.
    Ref<CoinsShopUi> coinsShopUi;
    Ref<TopUiManager> topUiManager;
    Ref<Object> palMask;
    Ref<Button> btnReceive;
    Ref<ViewAdvForDouble> viewAdvForDouble;
    Ref<FreeEquipGuid> freeEquipGuid;

    /// Opens the pop-up if today's award is still to be had, and tells whether it did.
    bool CheckSignin();

    void ClickBtnReceive();
    void ClickBtnReceiveBegan();
    void ClickBtnReceiveCancel();

private:
    void LoadItem(int index);
    void ShowReceipt(const SignInData& day);
    Routine Celebrate(AwardType type);
    void OfferDouble(const SignInData& day);
    void Close();

    int curIndex = 0;  ///< Today's row.
    bool isReceving = false;
    bool isShowDouble = false;
};

}  // namespace game
