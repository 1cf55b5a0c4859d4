#pragma once

#include <vector>

#include "economy/equipment/EquipData.h"
#include "screens/UiHelpers.h"

// The pop-ups that put one item before the player.
namespace game {

class EquipComeShow;
class TopUiManager;

enum class LayerIndex { mainMenu = 1, equipShop };

/// Shows an item's model, name and properties.
class EquipPush : public Component {
public:
    Template palPropItem;
    Ref<Object> palMask;  ///< May be absent.
    Ref<Object> cvsUI;
    Ref<EquipComeShow> equipShow;
    Ref<Text> txtCharacteristic;  ///< May be absent.

    /// Opens the offer if it is due, and tells whether it did.
    virtual bool CheckPush() { return true; }
    virtual void PushEquip(EquipType) {}
    virtual void ClickBtnClose();
    /// Who hears of a purchase.
    void SetCallBackLayer(Ref<Object> layer, LayerIndex index);

protected:
    /// Chooses `equipData`: by default, today's recommendation.
    virtual void GetEquip(EquipType type);
    virtual void LoadButton() {}
    void LoadEquipInfo(EquipType type);
    /// Pushes the bow if `isDue`.
    bool PushIf(bool isDue);
    void ShowMask(bool isShown);
    void CloseBorder();

    EquipType equipType = EquipType::bow;
    const EquipData* equipData = nullptr;
    Ref<Object> callBackLayer;
    LayerIndex layerIndex = LayerIndex::mainMenu;
    bool isClose = false;
};

/// "palPushTryEquip" (ui/equip/TryOffer): some minutes with today's bow, for a video.
class TryEquipPush : public EquipPush {
public:
    Ref<Button> btnAdvForTry;

    bool CheckPush() override;
    void PushEquip(EquipType type) override;
    void ClickBtnAdv();
    virtual void ViewVideoSuccessCallback();
    void ViewVideoFailedCallback();

protected:
    /// Reports how the trial was paid for, and gives way to the success pop-up.
    void CloseWithSuccess(std::string_view label);

private:
    ClickLock isTry;
};

/// "palPushBuyEquip" (ui/equip/BuyOffer): today's bow at its discount, once its trial has run out.
class BuyEquipPush : public EquipPush {
public:
    Ref<Button> btnBuy;
    Ref<TopUiManager> topUiManager;  ///< May be absent.

    /// An offer that is due waits for any pop-up that would cover it.
    bool CheckPush() override;
    void PushEquip(EquipType type) override;
    void ClickBtnBuy();

private:
    void LoadButton() override;
    Routine PushWhenUncovered();
    void Deliver(const EquipData& equip);

    ClickLock isBuy;
};

/// "palFailedPusEquip": after several defeats, a better item for one game.
class FailedEquipPush : public TryEquipPush {
public:
    Ref<Button> btnTryWithDimond;

    /// `callback` is the HUD that asked; absent in the menus.
    void SetContent(const EquipData& equip, Ref<Object> callback);
    void ClickBtnDiamondForTry();
    void ClickBtnGotoShop();
    void ViewVideoSuccessCallback() override;

private:
    void GetEquip(EquipType) override {}

    Ref<Object> callbackClass;
    bool isPay = false;
    bool isGoShop = false;
};

/// "palPushGiftEquip": leafs through the items of a gift pack.
class GiftEquipPreview : public TryEquipPush {
public:
    Ref<Button> btnPrev, btnNext;

    /// Needs one id at least.
    void InitContent(std::vector<int> equips);
    void ClickBtnPrev() { ShowAt(curIndex - 1); }
    void ClickBtnNext() { ShowAt(curIndex + 1); }
    void ClickBtnClose() override;

private:
    void GetEquip(EquipType) override;
    void ShowAt(int position);

    std::vector<int> equipIds;
    int curIndex = 0;
};

}  // namespace game
