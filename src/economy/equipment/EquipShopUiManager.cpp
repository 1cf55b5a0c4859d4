/*
 * Runs the shop screen: four tabs, a list of the chosen type's items, and the selected item with
 * its price and trial button. What is shown derives from equipId, with equipType and index kept in
 * step. OpenAt sets it for a new tab or item and rebuilds the list in batches, while Browse moves
 * it within the list that stands. Both end in ShowEquip and through it in ShowEquipBuy, which a
 * purchase or a changed balance also calls directly.
 */
#include "economy/equipment/EquipShopUiManager.h"

#include "economy/equipment/EquipComeShow.h"
#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "economy/equipment/EquipItem.h"
#include "economy/equipment/EquipOffers.h"
#include "economy/equipment/EquipPush.h"
#include "economy/equipment/EquipSubscribers.h"
#include "economy/equipment/EquipUnlockEvent.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr float kBatchInterval = 0.05f;
constexpr std::string_view kStepFace = "UISprite/EquipShop/archery_bottun_13";
constexpr std::string_view kStepFacePressed = "UISprite/EquipShop/archery_bottun_13b";

void SetFace(Ref<Button> button, std::string_view sprite, bool isInteractable) {
    button->GetImage()->sprite = UiSprite(sprite);
    button->interactable = isInteractable;
}

bool IsWorn(const EquipData& equip) {
    return EquipDataManager::GetCurEquipId(equip.type) == equip.id;
}

/// The top and bottom of a cell in the list's own coordinates.
std::pair<float, float> Edges(const ScrollView& list, const Object& cell) {
    const Rect rect = cell.LocalRect();
    const auto at = [&](float y) { return list.object().ToLocal(cell.ToWorld({rect.min.x, y, 0})).y; };
    return {at(rect.max.y), at(rect.min.y)};
}

/// Moves `list` by less than a row so that its top edge does not cut through one, which would leave a sliver
/// of it under the tabs: up past that row or, at the end of the list, down to show it whole if `selected`
/// still fits.
void StopOnRowBoundary(ScrollView& list, const std::vector<Ref<Object>>& cells, size_t columns,
                       const Object& selected) {
    const Rect view = list.object().LocalRect();
    const float maxTravel = list.content->Size().y - list.object().Size().y;
    // The content fits in the view, so there is nothing to scroll, and the divisions by maxTravel
    // below are not reached with zero.
    if (maxTravel <= 0) return;
    // Half a unit of tolerance, so that a row lying on the edge but for rounding does not count as
    // cut.
    constexpr float kSlack = 0.5f;
    std::vector<const Object*> shown;  // The grid leaves hidden cells out.
    for (const Ref<Object>& cell : cells) {
        if (cell && cell->IsActiveSelf()) shown.push_back(&*cell);
    }
    // Steps to the first cell of each row: with 3 columns, 0, 3, 6. This needs the hidden cells
    // left out, and columns of at least 1, or the loop would not advance.
    for (size_t row = 0; row < shown.size(); row += columns) {
        const auto [top, bottom] = Edges(list, *shown[row]);
        if (top <= view.max.y + kSlack || bottom >= view.max.y - kSlack) continue;
        // The content moves down as the travel grows.
        const float travel = list.Position() * maxTravel;
        // The distance is how far the row's bottom lies below the view's top. With that top at
        // 100, a row from 130 to 30, travel 200 and maxTravel 400, up is 70 and the position goes
        // from 0.5 to 130 / 400 = 0.325.
        if (const float up = view.max.y - bottom; travel >= up)
            return list.SetPosition((travel - up) / maxTravel);
        // Too little travel is left to push the row out, so it is brought in whole by setting the
        // bottom of the row before it on the edge: a bottom at 140 over a top of 100 gives 40. The
        // first row has none before it and takes all the travel up to maxTravel.
        const float down =
            row >= columns ? Edges(list, *shown[row - columns]).second - view.max.y : maxTravel - travel;
        // If moving down would push the selected cell out at the bottom, the cut row stays as it
        // is.
        if (Edges(list, selected).second - down >= view.min.y - kSlack)
            list.SetPosition(std::min(travel + down, maxTravel) / maxTravel);
        return;
    }
}

int Funds(CurrencyType currency) {
    return currency == CurrencyType::gold ? GameDataManager::gold : GameDataManager::diamond;
}

}  // namespace

COMPONENT(EquipShopUiManager, Component) {
    FIELDS(palPropItem, palProp, txtName, txtCharacteristic, btnBow, btnArrow, btnGear, btnSight,
           equipContent, btnPrev, btnNext, btnBuyLarget, btnBuySmall, btnFree, btnAdvForTry, equipShow,
           buyEquipPush, unlockEvent, topUiManager, palMask, imgAbout, cvsUi);
    HANDLERS(ClickBowBtn, ClickArrowBtn, ClickGearBtn, ClickSightBtn, ClickPrevBtn, ClickNextBtn,
             ClickPrevDown, ClickPrevUp, ClickNextDown, ClickNextUp, ClickBtnAbout, ClickCloseAbout,
             ClickBackBtn, LoadItemsDelay, ClickBuyBtn, ClickBtnAdv, ClickBtnFreeEquip);
}

const EquipData& EquipShopUiManager::ShownEquip() const {
    return EquipDataManager::GetEquipData(equipId);
}

const std::vector<int>& EquipShopUiManager::EquipsByTypeGrp() const {
    return EquipDataManager::GetEquipGrpShow(equipType);
}

Ref<Image> EquipShopUiManager::TabOf(EquipType type) const {
    // The array's order must match the numbers that SlotOf gives, or a type would light another's
    // tab.
    return std::array{btnBow, btnArrow, btnGear, btnSight}[SlotOf(type)];
}

// ---- The screen

void EquipShopUiManager::OnShown() {
    isViewFree.Release();
    UIBaseManager::UiInit(palMask);
    // A pending guide event opens the shop on its own item, so the bow tab is the choice when
    // neither is found. The second is not looked up once the first is found.
    if (!GameEventManager::CheckHasEvent(GameEventType::ShopGuid, object().Get<ShopGuidSubscriber>()) &&
        !GameEventManager::CheckHasEvent(GameEventType::ThresholdGuid,
                                         object().Get<TresholdGuidSubscriber>())) {
        OpenTab(EquipType::bow);
    }
    GameSDKManager::s_instance->HideBanner();
    // Any tab can come to show a countdown.
    for (const EquipType type : kEquipTypes) PollTrial(type);
}

void EquipShopUiManager::OnHidden() {
    UIBaseManager::OnDisableProc();
}

// ShowEquipBuy stores the balance it drew, so a change causes one redraw and not one per frame.
void EquipShopUiManager::OnUpdate() {
    // The top bar's shops fill and drain the purse while an item is on show.
    if (shownFunds != Funds(ShownEquip().currency)) ShowEquipBuy();
    if (!Input::BackPressed()) return;
    palMask->Hide();
    UIBaseManager::EspaseProc();
}

void EquipShopUiManager::EquipShopGuidEvent() {
    OpenAt(GameEventManager::GetEventCondData(GameEventType::ShopGuid).value());
}

void EquipShopUiManager::ThresholdGuidEvent() {
    OpenAt(GameEventManager::GetEventCondData(GameEventType::ThresholdGuid).value());
}

void EquipShopUiManager::ClickBtnAbout() {
    UIBaseManager::PushBorder(imgAbout->name, BorderShowMode::flyFromTop, this);
}

void EquipShopUiManager::ClickCloseAbout() {
    UIBaseManager::PopBorder();
}

void EquipShopUiManager::ClickBackBtn() {
    UIBaseManager::BackAndHideCvs(false);
}

// ---- Tabs and the list

void EquipShopUiManager::ClickTab(EquipType type) {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickPanel);
    if (type != equipType) OpenTab(type);
}

void EquipShopUiManager::OpenTab(EquipType type) {
    OpenAt(EquipDataManager::GetCurEquipId(type));
}

void EquipShopUiManager::OpenAt(int id) {
    // Set first, since ShownEquip reads it to find the type. An item can thus be opened from
    // whichever tab is showing.
    equipId = id;
    equipType = ShownEquip().type;
    for (const EquipType type : kEquipTypes) TabOf(type)->color.a = type == equipType ? 1 : 0;
    equipShow->StartShow(ShownEquip());
    LoadItems();
    ShowEquip();
}

void EquipShopUiManager::LoadItems() {
    index = EquipDataManager::GetEquipShowIndex(equipType, equipId);
    // A pending batch is either the delayed call or the routine in firstBatch. Both are stopped
    // before the cells go, or a leftover would run alongside the new load.
    CancelCalls("LoadItemsDelay");
    Stop(firstBatch);
    DestroyChildren(equipContent);
    cells.clear();
    firstBatch = After(0, [this] { LoadItemsDelay(); });
}

void EquipShopUiManager::LoadItemsDelay() {
    const std::vector<int>& ids = EquipsByTypeGrp();
    // The number of cells made so far marks the place to resume. For 23 items the batches end at
    // 10, 20 and 23.
    const size_t end = std::min(cells.size() + loadBitchCount, ids.size());
    for (size_t position = cells.size(); position < end; ++position) {
        cells.push_back(ResourceManager::CreateUiObj("equipItem", equipContent));
        cells.back()->Get<EquipItem>()->Init(this, static_cast<int>(position),
                                             EquipDataManager::GetEquipData(ids[position]));
    }
    // Selection waits for the last batch, so that the cell at index exists and the list has its
    // full height for centring.
    if (end < ids.size()) return CallLater("LoadItemsDelay", kBatchInterval);
    SelectItem(index);
    ScrollToSelection();
}

Ref<Object> EquipShopUiManager::CellAt(int position) const {
    return position >= 0 && position < std::ssize(cells) ? cells[position] : nullptr;
}

void EquipShopUiManager::SelectItem(int position) {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickItem);
    // The member index still holds the old position here, so Browse must update it after this
    // call. After a fresh load both are equal, and the mark goes off and on again.
    if (const Ref<Object> previous = CellAt(index)) SetShown(previous, "imgSelect", false);
    if (const Ref<Object> cell = CellAt(position)) {
        SetShown(cell, "imgSelect", true);
        SetShown(cell, "imgNew", false);
    }
    if (const int id = EquipsByTypeGrp().at(position); EquipDataManager::IsInNewEquip(id))
        EquipDataManager::RemoveNewEquips(id);
    for (const EquipType type : kEquipTypes)
        SetShown(TabOf(type), "flagNew", EquipDataManager::IsTypeInNewEquip(type));
}

void EquipShopUiManager::ScrollToSelection() {
    const Ref<Object> cell = CellAt(index);
    if (!cell || !cell->IsActive()) return;
    const Ref<Layout> grid = equipContent->Get<Layout>();
    // New cells have no final place until the grid is arranged, and the centring measures them.
    grid->Arrange();
    ScrollView& list = *equipContent->GetAbove<ScrollView>();
    list.CenterOn(*cell);
    StopOnRowBoundary(list, cells, std::max(grid->columns, 1), *cell);
}

void EquipShopUiManager::ClickItem(int position) {
    if (position != index) Browse(position);
}

void EquipShopUiManager::Step(int by) {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    const int count = static_cast<int>(EquipsByTypeGrp().size());
    // Adding count keeps the remainder from going negative: with 8 items, a step back from 0 gives
    // 7 % 8 = 7, and a step on from 7 gives 16 % 8 = 0.
    Browse((index + by + count) % count);
    ScrollToSelection();
}

void EquipShopUiManager::Browse(int position) {
    SelectItem(position);
    index = position;
    equipId = EquipsByTypeGrp()[position];
    equipShow->StartShow(ShownEquip());
    ShowEquip();
}

void EquipShopUiManager::ClickPrevDown() {
    UIBaseManager::ChangeBtnStatus(btnPrev, "", "", kStepFacePressed);
}

void EquipShopUiManager::ClickPrevUp() {
    UIBaseManager::ChangeBtnStatus(btnPrev, "", "", kStepFace);
}

void EquipShopUiManager::ClickNextDown() {
    UIBaseManager::ChangeBtnStatus(btnNext, kStepFacePressed, "", "");
}

void EquipShopUiManager::ClickNextUp() {
    UIBaseManager::ChangeBtnStatus(btnNext, kStepFace, "", "");
}

// ---- The chosen item

void EquipShopUiManager::ShowEquip() {
    const EquipData& equip = ShownEquip();
    txtName->text = equip.name;
    EquipDisplay::ShowCharacteristic(txtCharacteristic, equip);
    EquipDisplay::ShowProps(palPropItem, palProp, equip);
    ShowEquipBuy();
    if (EquipOffers::IsRecommended(equip) && GameSDKManager::s_instance->HasVideo()) {
        SetBtnAdvStatus();
    } else {
        SetShown(btnAdvForTry, false);
    }
}

// The same buttons serve one item after another, so their parts are shown or hidden anew at each
// call. The old price and the level lock are hidden first, and ShowPrice brings them back where
// needed. The balance is recorded before that, because ShowPrice compares the price with it.
void EquipShopUiManager::ShowEquipBuy() {
    shownFunds = Funds(ShownEquip().currency);
    const bool isFree = EquipDataManager::IsEquipFree(equipId);
    const bool isPrize = ShownEquip().unlockCond == EquipUnlockCond::miniGame;
    SetShown(btnFree, isFree);
    SetShown(btnFree, "Text", !isPrize);
    SetShown(btnFree, "txtPrize", isPrize);
    SetShown(btnBuySmall, isFree);
    SetShown(btnBuyLarget, !isFree);

    const Ref<Button> btnBuy = isFree ? btnBuySmall : btnBuyLarget;
    const bool isOwned = EquipDataManager::IsOwnedEquip(equipId);
    SetShown(btnBuy, "txtHasEquip", isOwned);
    SetShown(btnBuy, "imgGold", !isOwned);
    SetShown(btnBuy, "txtPrice", !isOwned);
    SetShown(btnBuy, "txtOriPrice", false);
    SetShown(btnBuy, "imgLevLock", false);
    if (!isOwned) return ShowPrice(btnBuy);

    const bool isWorn = IsWorn(ShownEquip());
    SetText(btnBuy, "txtHasEquip", isWorn ? "EQUIPPED" : "EQUIP");
    SetFace(btnBuy, "public/shop_g_10", !isWorn);
}

void EquipShopUiManager::ShowPrice(Ref<Button> btnBuy) {
    const EquipData& equip = ShownEquip();
    UIBaseManager::SetCurrencyImage(ChildOf<Image>(btnBuy, "imgGold"), equip.currency);
    const bool isRecommended = EquipOffers::IsRecommended(equip);
    // A recommended item is exempt from the level. For others with unlock 12, level 11 shows LV.12
    // on a disabled button, and level 12 passes.
    if (GameDataManager::lev < equip.unlock && !isRecommended) {
        SetShown(btnBuy, "imgLevLock", true);
        SetText(btnBuy, "txtLev", fmt::format("LV.{}", equip.unlock));
        btnBuy->interactable = false;
        return;
    }

    const int price = EquipOffers::PriceToPay(equip);
    SetText(btnBuy, "txtPrice", price);
    SetText(btnBuy, "txtOriPrice", equip.price);
    SetShown(btnBuy, "txtOriPrice", isRecommended);
    const bool canPay = price <= shownFunds;
    SetFace(btnBuy, canPay ? "public/shop_g_11" : "public/ne_ty_bt11", canPay);
}

// Reads the status and the time left by type and not by item, so the shown item has to be a
// recommended one; the callers check that first.
void EquipShopUiManager::SetBtnAdvStatus() {
    EquipDisplay::ShowTrialButton(btnAdvForTry, EquipDataManager::GetRecommandStatus(equipType));
    SetText(btnAdvForTry, "txtCutdown",
            CDManager::TransToDataTime(CDManager::CalEquipTrySurplusTime(equipType)));
    ShowTrialWorn(IsWorn(ShownEquip()));
}

void EquipShopUiManager::ShowTrialWorn(bool isWorn) {
    SetText(btnAdvForTry, "txtDesc", isWorn ? "EQUIPED" : "EQUIP");
    btnAdvForTry->interactable = !isWorn;
}

}  // namespace game
