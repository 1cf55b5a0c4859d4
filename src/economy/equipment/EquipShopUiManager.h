#pragma once

#include <vector>

#include "economy/equipment/EquipData.h"
#include "economy/equipment/TrialListener.h"
#include "screens/UiHelpers.h"

namespace game {

class BuyEquipPush;
class EquipComeShow;
class EquipUnlockEvent;
class TopUiManager;

/// The equipment shop, "cvsEquipShop": a tab for each type, its items in a list, and the chosen one on show.
class EquipShopUiManager : public Component, public TrialListener {
public:
    Template palPropItem;
    Ref<Object> palProp;
    Ref<Text> txtName, txtCharacteristic;
    Ref<Image> btnBow, btnArrow, btnGear, btnSight;
    Ref<Object> equipContent;
    Ref<Button> btnPrev, btnNext;
    /// The narrow form stands beside `btnFree`.
    Ref<Button> btnBuyLarget, btnBuySmall;
    Ref<Button> btnFree, btnAdvForTry;
    Ref<EquipComeShow> equipShow;
    Ref<BuyEquipPush> buyEquipPush;
    Ref<EquipUnlockEvent> unlockEvent;
    Ref<TopUiManager> topUiManager;
    Ref<Object> palMask, imgAbout, cvsUi;

    void OnShown() override;
    void OnHidden() override;
    void OnUpdate() override;

    // Browsing
    void ClickBowBtn() { ClickTab(EquipType::bow); }
    void ClickArrowBtn() { ClickTab(EquipType::arrow); }
    void ClickGearBtn() { ClickTab(EquipType::gear); }
    void ClickSightBtn() { ClickTab(EquipType::sight); }
    void ClickItem(int position);
    void ClickPrevBtn() { Step(-1); }
    void ClickNextBtn() { Step(1); }
    void ClickPrevDown();
    void ClickPrevUp();
    void ClickNextDown();
    void ClickNextUp();
    void ClickBtnAbout();
    void ClickCloseAbout();
    void ClickBackBtn();
    /// Adds the next batch of cells to the list.
    void LoadItemsDelay();

    // Each opens the shop on the item that its pending event names.
    void EquipShopGuidEvent();
    void ThresholdGuidEvent();

    // Getting an item (EquipShopDeals.cpp)
    void ClickBuyBtn();
    void ClickBtnAdv();
    void ClickBtnFreeEquip();
    /// Asks for the video that lends item `id` for a game, or gives it once videos have earned it.
    void AskForVideoForItem(int id);
    void ViewVideoSuccessCallback();
    void ViewVideoFailedCallback();
    void TryEquipRefreshCallback(EquipType type) override;
    void TryEquipExpiredCallback(EquipType type) override;
    /// Gold or diamonds were bought.
    void IapCallback() { ShowEquipBuy(); }
    /// The item was bought in the offer that follows its trial.
    void BuyEquipCallback(const EquipData& equip);

private:
    static constexpr int loadBitchCount = 10;

    const EquipData& ShownEquip() const;
    /// The shown type's ids, in the list's order.
    const std::vector<int>& EquipsByTypeGrp() const;
    Ref<Image> TabOf(EquipType type) const;

    void ClickTab(EquipType type);
    /// On the item that is worn.
    void OpenTab(EquipType type);
    void OpenAt(int id);
    void LoadItems();
    /// Absent while its batch is still to come.
    Ref<Object> CellAt(int position) const;
    void SelectItem(int position);
    void ScrollToSelection();
    void Step(int by);
    void Browse(int position);

    void ShowEquip();
    void ShowEquipBuy();
    void ShowPrice(Ref<Button> btnBuy);
    void SetBtnAdvStatus();
    void ShowTrialWorn(bool isWorn);

    void Equip();
    void Buy();
    void TakeShownEquip() { TakeEquip(ShownEquip()); }
    void TakeEquip(const EquipData& equip);
    void TryRecommandSuccess();
    void TryOnceSuccess();
    void PollTrial(EquipType type);

    EquipType equipType = EquipType::bow;
    int equipId = 0;
    int index = 0;       ///< The selected position in the list.
    int shownFunds = 0;  ///< The balance for which the buy button was drawn.
    std::vector<Ref<Object>> cells;
    RoutineId firstBatch = RoutineId::none;
    /// Whose trial the awaited video starts; the tab may have changed by the time it ends.
    EquipType trialType = EquipType::bow;
    /// The item that the awaited video lends or gives, wherever the list has been browsed meanwhile.
    int videoEquipId = 0;
    ClickLock isViewFree;
};

}  // namespace game
