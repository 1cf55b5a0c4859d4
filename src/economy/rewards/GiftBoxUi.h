#pragma once

#include "economy/rewards/RewardData.h"
#include "screens/UiHelpers.h"

namespace game {

class BottomManager;
class GiftBoxItem;
class TopUiManager;

/// The screen "cvsGift": a card for each kind of gift that is due. A card stays while more of its kind are.
class GiftBoxUi : public Component {
public:
    Ref<Object> giftContent;
    Ref<Object> canvas;  ///< Holds "txtNogift".
    Ref<BottomManager> bottomManager;
    Ref<TopUiManager> topUiManager;
    Ref<Object> palMask;

    void OnShown() override { InitUi(); }
    void OnUpdate() override;
    void OnHidden() override;

    /// Ignored until the last receipt has played out.
    void ClickBtnReceiveGift(int index, GiftType type);
    void EnableContentGrid();

private:
    void InitUi();
    void LoadItems();
    void LoadItem(int index, GiftType type);
    static void RefreshItem(Widget item, GiftType type);
    static void SetDesc(Widget item, GiftType type);

    void UnEnableContentGrid();
    void FadeOutAndCheckGift(Ref<GiftBoxItem> item);
    /// Brings a faded card back with its kind's next gift, or removes it.
    void CheckGift(Ref<GiftBoxItem> item);
    static void RestoreItemFade(Ref<GiftBoxItem> item);
    void ReOrderItems(Ref<GiftBoxItem> removed);
    void ShowWhetherEmpty(bool isEmpty);
    Routine CheckHasOtherGift();

    bool isDeleting = false;
};

/// A card of the gift box.
class GiftBoxItem : public Component {
public:
    int index = 0;
    GiftType type{};
    Ref<GiftBoxUi> gifBoxUi;

    void ClickBtnReceive() { gifBoxUi->ClickBtnReceiveGift(index, type); }
};

}  // namespace game
