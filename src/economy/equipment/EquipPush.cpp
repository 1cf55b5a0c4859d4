/*
 * Puts a single item on offer in a pop-up and turns the player's answer into a timed trial, a
 * one-game loan, a purchase or a plain close. The try and buy offers go from CheckPush through
 * PushIf to PushEquip, while the offer after defeats and the gift preview are filled by SetContent
 * and InitContent. These routes meet in LoadEquipInfo, which lets the virtual GetEquip settle
 * equipData and then draws the item. Clicks, video results and reports read that pointer later, so
 * loading has to come first.
 */
#include "economy/equipment/EquipPush.h"

#include "economy/equipment/EquipComeShow.h"
#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "economy/equipment/EquipOffers.h"
#include "economy/equipment/EquipShopUiManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/MissionUiControl.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

/// Whether a pop-up is open that is drawn above a screen's own panels. A panel opened beneath it would still
/// be the top of the stack, and be closed by the other's buttons.
bool WouldBeCovered() {
    return UIBaseManager::isTopBan || UIBaseManager::isShowStrength || UIBaseManager::isBottomBan ||
           std::ranges::any_of(UIBaseManager::GetBorders(), &BorderInfo::isRemoveWhenExit);
}

}  // namespace

using EquipOffers::ReportTrial;

// ---- What they share

COMPONENT(EquipPush, Component) {
    FIELDS(palPropItem, palMask, cvsUI, equipShow, txtCharacteristic);
    HANDLERS(ClickBtnClose);
}

void EquipPush::SetCallBackLayer(Ref<Object> layer, LayerIndex index) {
    callBackLayer = layer;
    layerIndex = index;
}

void EquipPush::GetEquip(EquipType type) {
    equipData = EquipDataManager::GetRecommendEquip(type);
}

// equipData is dereferenced right after GetEquip, so an override must either set it or rely on its
// having been set beforehand, as SetContent does. The pointer is kept and not a copy, so the item
// has to outlive the pop-up's use of it.
void EquipPush::LoadEquipInfo(EquipType type) {
    equipType = type;
    GetEquip(type);
    if (txtCharacteristic) EquipDisplay::ShowCharacteristic(txtCharacteristic, *equipData);
    EquipDisplay::ShowProps(palPropItem, ChildOf(this, "palProp"), *equipData);
    equipShow->StartShow(*equipData);
    SetText(this, "txtName", equipData->name);
}

// PushEquip is virtual, so the derived offer decides what opens. The particles are hidden here and
// not in PushEquip; CloseBorder turns them back on.
bool EquipPush::PushIf(bool isDue) {
    if (!isDue) return false;
    PushEquip(EquipType::bow);
    UIBaseManager::HideParticles(true);
    return true;
}

void EquipPush::ShowMask(bool isShown) {
    if (palMask) palMask->SetActive(isShown);
}

// Takes back the border, the mask and the hiding of the particles. PopBorder names no panel, so
// this must run before another pop-up goes on the stack.
void EquipPush::CloseBorder() {
    UIBaseManager::PopBorder();
    ShowMask(false);
    UIBaseManager::ShowParticles(true);
}

void EquipPush::ClickBtnClose() {
    if (std::exchange(isClose, true)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    ReportTrial("exit", *equipData);
    CloseBorder();
}

// ---- The try offer

COMPONENT(TryEquipPush, EquipPush) {
    FIELDS(btnAdvForTry);
    HANDLERS(ClickBtnAdv);
}

bool TryEquipPush::CheckPush() {
    return PushIf(GameSDKManager::s_instance->HasVideo() && CDManager::IsNeedPushTryEquip(EquipType::bow) &&
                  CDManager::CanPushEquip());
}

void TryEquipPush::PushEquip(EquipType type) {
    LoadEquipInfo(type);
    ShowMask(true);
    UIBaseManager::PushBorder("palPushTryEquip", BorderShowMode::scaleUp);
    CDManager::RefreshPushEquipType();
    ReportTrial("open", *equipData);
}

void TryEquipPush::ClickBtnAdv() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    if (!isTry.Take(2)) return;
    ShowMask(false);
    GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForTryEquip, this);
    btnAdvForTry->interactable = false;
}

void TryEquipPush::ViewVideoSuccessCallback() {
    EquipOffers::BeginTrial(equipType);
    MusicManager::PlaySoundWithEvent(SoundEvent::collectACoin);
    CloseWithSuccess("view");
}

void TryEquipPush::ViewVideoFailedCallback() {
    UIBaseManager::PromptViewAdvFailed(btnAdvForTry);
    CloseBorder();
}

void TryEquipPush::CloseWithSuccess(std::string_view label) {
    ReportTrial(label, *equipData);
    CloseBorder();
    EquipDisplay::ShowSuccess(object().Parent(), *equipData);
}

// ---- The buy offer

COMPONENT(BuyEquipPush, EquipPush) {
    FIELDS(btnBuy, topUiManager);
    HANDLERS(ClickBtnBuy);
}

// False can mean that the offer is not due or merely postponed: a covered one starts a routine and
// may open later.
bool BuyEquipPush::CheckPush() {
    const bool isDue = CDManager::IsNeedPushBuyEquip(EquipType::bow);
    if (!isDue || !WouldBeCovered()) return PushIf(isDue);
    Run(PushWhenUncovered());
    return false;
}

// Looks every half second, then goes through CheckPush again instead of opening directly, so an
// offer no longer due by then is dropped.
Routine BuyEquipPush::PushWhenUncovered() {
    while (WouldBeCovered()) co_await Seconds{0.5f};
    CheckPush();
}

void BuyEquipPush::PushEquip(EquipType type) {
    LoadEquipInfo(type);
    LoadButton();
    ShowMask(true);
    // The status changes on opening, whatever the player then answers. A postponed offer leaves it
    // alone until it gets here.
    EquipDataManager::ChangeRecommandStatus(type, EquipRecomStatus::invalid);
    UIBaseManager::PushBorder("palPushBuyEquip", BorderShowMode::scaleUp);
    ReportTrial("explore", *equipData);
}

void BuyEquipPush::LoadButton() {
    UIBaseManager::SetCurrencyImage(ChildOf<Image>(btnBuy, "imgGold"), equipData->currency);
    SetText(btnBuy, "txtPrice", EquipDataManager::DiscountedPrice(*equipData));
    SetText(btnBuy, "txOritPrice", equipData->price);
}

void BuyEquipPush::ClickBtnBuy() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    if (isBuy.Take(2) && EquipOffers::Pay(*equipData, topUiManager, this)) Deliver(*equipData);
}

// The item is obtained before it is made current, and the shop hears of it after both, so that its
// redraw starts from the new state.
void BuyEquipPush::Deliver(const EquipData& equip) {
    MusicManager::PlaySound("sound/GetEquip");
    EquipOffers::ReportPurchase(equip);
    EquipDataManager::ObtainEquip(equip.id);
    EquipDataManager::RefreshGrpAfterBuy(equip);
    EquipDataManager::SetCurEquipId(equip.type, equip.id, true);
    if (callBackLayer && layerIndex == LayerIndex::equipShop)
        callBackLayer->Get<EquipShopUiManager>()->BuyEquipCallback(equip);
    ReportTrial("buy", equip);
    CloseBorder();
    EquipDisplay::ShowSuccess(cvsUI, equip);
}

// ---- The offer after defeats

COMPONENT(FailedEquipPush, TryEquipPush) {
    FIELDS(btnTryWithDimond);
    HANDLERS(ClickBtnDiamondForTry, ClickBtnGotoShop);
}

void FailedEquipPush::SetContent(const EquipData& equip, Ref<Object> callback) {
    // The empty GetEquip of this class lets this choice stand when LoadEquipInfo runs; the default
    // one would replace it with the recommendation.
    equipData = &equip;
    callbackClass = callback;
    const bool hasVideo = GameSDKManager::s_instance->HasVideo();
    SetShown(btnAdvForTry, hasVideo);
    SetShown(btnTryWithDimond, !hasVideo);
    SetText(btnTryWithDimond, "txtPrice", GameConfig::payTryEquip);
    btnTryWithDimond->interactable = GameDataManager::diamond >= GameConfig::payTryEquip;
    LoadEquipInfo(equip.type);
    GameDataManager::gameFailedTime = 0;
    UIBaseManager::HideParticles(true);
}

void FailedEquipPush::ClickBtnDiamondForTry() {
    // isPay is tested before the charge, so a second press costs nothing, and set after it, so a
    // refused payment can be tried again.
    if (isPay || !GameDataManager::ChangeDiamond(-GameConfig::payTryEquip)) return;
    isPay = true;
    for (const Ref<TopUiManager>& bar : object().Parent()->GetAll<TopUiManager>()) {
        if (!bar->gameUi) bar->ReflushDiamond();
    }
    MusicManager::PlaySoundWithEvent(SoundEvent::sale);
    EquipOffers::LendForOneGame(*equipData);
    CloseWithSuccess("pay");
}

void FailedEquipPush::ViewVideoSuccessCallback() {
    MusicManager::PlaySoundWithEvent(SoundEvent::collectACoin);
    EquipOffers::LendForOneGame(*equipData);
    CloseWithSuccess("view");
}

void FailedEquipPush::ClickBtnGotoShop() {
    if (std::exchange(isGoShop, true)) return;
    EquipOffers::CloseForShop(equipData->id);
    // With no HUD behind it the offer opens the shop itself; otherwise the HUD's own handler does.
    // A callback without a MissionUiControl opens nothing.
    if (!callbackClass) {
        EquipOffers::SkipOnWayBack(object(), "cvsTrainFinish", "cvsTrainSelect");
        EquipOffers::GotoShop();
    } else if (const auto mission = callbackClass->Get<MissionUiControl>()) {
        mission->ClickGotoShop();
    }
}

// ---- A gift pack's items

COMPONENT(GiftEquipPreview, TryEquipPush) {
    FIELDS(btnPrev, btnNext);
    HANDLERS(ClickBtnPrev, ClickBtnNext);
}

void GiftEquipPreview::InitContent(std::vector<int> equips) {
    equipIds = std::move(equips);
    ShowAt(0);
}

void GiftEquipPreview::ShowAt(int position) {
    const int last = static_cast<int>(equipIds.size()) - 1;
    // With three items last is 2: position 3 is held at 2 and hides the next button, and -1 is
    // held at 0 and hides the previous one. The clamp needs last to be 0 or more, hence the need
    // for one id.
    curIndex = std::clamp(position, 0, last);
    SetShown(btnPrev, curIndex > 0);
    SetShown(btnNext, curIndex < last);
    // curIndex must be settled by now, for GetEquip reads it and ignores the type passed, which
    // merely fills equipType.
    LoadEquipInfo(EquipDataManager::GetEquipData(equipIds[curIndex]).type);
}

void GiftEquipPreview::GetEquip(EquipType) {
    equipData = &EquipDataManager::GetEquipData(equipIds[curIndex]);
}

void GiftEquipPreview::ClickBtnClose() {
    if (std::exchange(isClose, true)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Mask and particles are left alone, since ShowAt touched neither.
    UIBaseManager::PopRemoveBorder();
}

}  // namespace game
