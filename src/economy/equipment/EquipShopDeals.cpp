/*
 * Carries out what the shop's buttons promise: buying, wearing, borrowing or winning an item, and
 * ending a trial. A click either settles at once or asks for a video, after noting in shopTryType,
 * trialType or videoEquipId what the video is for. The one success callback goes by those notes
 * and not by the tab shown, since the player can browse meanwhile. A started trial is then polled,
 * and the clock's two callbacks update the button or take the item back.
 */
#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "economy/equipment/EquipOffers.h"
#include "economy/equipment/EquipPush.h"
#include "economy/equipment/EquipShopUiManager.h"
#include "economy/equipment/EquipUnlockEvent.h"
#include "economy/equipment/FreeWayForEquip.h"
#include "foundation/MusicManager.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr std::string_view kGetSound = "sound/GetEquip";

// Takes both: the item is among the new unlocks and its condition is viewVedio. A new unlock with
// another condition gives false.
bool IsEarnedByVideos(const EquipData& equip) {
    for (int i = 0; i < EquipDataManager::GetNewUnlockEquipsCount(); ++i) {
        if (EquipDataManager::GetNewUnlockEquipId(i) == equip.id)
            return equip.unlockCond == EquipUnlockCond::viewVedio;
    }
    return false;
}

}  // namespace

// ---- Buying and wearing

void EquipShopUiManager::ClickBuyBtn() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    if (EquipDataManager::IsOwnedEquip(equipId)) {
        Equip();
    } else {
        Buy();
    }
}

void EquipShopUiManager::Equip() {
    EquipDataManager::SetCurEquipId(equipType, equipId, true);
    ShowEquipBuy();
}

void EquipShopUiManager::Buy() {
    const EquipData& equip = ShownEquip();
    if (!EquipOffers::Pay(equip, topUiManager, this)) return;
    TakeShownEquip();
    EquipOffers::ReportPurchase(equip);
    EquipDisplay::ShowSuccess(cvsUi, equip);
}

// The item taken need not be the one shown, as a video may have been asked for another. The
// redraws go by equipId, so the selection stays where it is.
void EquipShopUiManager::TakeEquip(const EquipData& equip) {
    MusicManager::PlaySound(kGetSound);
    EquipDataManager::ObtainNewEquip(equip);
    SetShown(btnAdvForTry, false);
    ShowEquipBuy();
    LoadItems();
}

void EquipShopUiManager::BuyEquipCallback(const EquipData& equip) {
    if (equip.type == equipType) OpenAt(equip.id);
}

// ---- Videos

void EquipShopUiManager::ClickBtnAdv() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    const EquipRecomStatus status = EquipDataManager::GetRecommandStatus(equipType);
    if (status == EquipRecomStatus::noUse) {
        EquipDataManager::shopTryType = EquipTryType::time;
        trialType = equipType;
        GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForTryEquip, this);
    } else if (status == EquipRecomStatus::inUse) {
        Equip();
    }
    // Runs whatever the status was, so the button is also disabled while a video is awaited.
    ShowTrialWorn(true);
}

void EquipShopUiManager::ClickBtnFreeEquip() {
    if (!isViewFree.Take(1)) return;
    const std::string name = EquipDataManager::GetFreeUnlockBorderName(ShownEquip().unlockCond);
    if (name.empty()) return;
    const Ref<Object> popup = UIBaseManager::PushNewBorder(name, object().Parent(), BorderShowMode::scaleUp);
    popup->Get<FreeWayForEquip>()->InitEquipInfo(equipId, this);
}

void EquipShopUiManager::AskForVideoForItem(int id) {
    EquipDataManager::shopTryType = EquipTryType::once;
    videoEquipId = id;
    GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForTryEquip, this);
}

void EquipShopUiManager::ViewVideoSuccessCallback() {
    if (EquipDataManager::shopTryType == EquipTryType::time) {
        TryRecommandSuccess();
    } else {
        TryOnceSuccess();
    }
}

void EquipShopUiManager::ViewVideoFailedCallback() {
    UIBaseManager::PromptViewAdvFailed(btnAdvForTry);
    SetShown(btnAdvForTry, false);
}

void EquipShopUiManager::TryRecommandSuccess() {
    EquipOffers::BeginTrial(trialType);
    if (EquipOffers::IsRecommended(ShownEquip())) SetBtnAdvStatus();
    ShowEquipBuy();
    PollTrial(trialType);
}

void EquipShopUiManager::TryOnceSuccess() {
    // The unlock check comes first so that IsEarnedByVideos can find an item which this very video
    // has earned. Such an item is given to the player; any other is lent for one game.
    EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::viewVedio);
    const EquipData& equip = EquipDataManager::GetEquipData(videoEquipId);
    if (IsEarnedByVideos(equip)) {
        unlockEvent->PushUnlock(equip);
        TakeEquip(equip);
        EquipDataManager::RemoveNewUnlockEquips(equip.id);
        return;
    }
    MusicManager::PlaySound(kGetSound);
    EquipOffers::LendForOneGame(equip);
    EquipOffers::ReportTrial("view", equip);
    EquipDisplay::ShowSuccess(object().Parent(), equip);
}

// ---- The trial's clock

void EquipShopUiManager::PollTrial(EquipType type) {
    Run(UIBaseManager::CheckTryTimeExpired(0.5f, type, this));
}

void EquipShopUiManager::TryEquipRefreshCallback(EquipType type) {
    // The types are polled side by side but share one button, so the ticks of a tab not shown are
    // dropped.
    if (type == equipType) EquipDisplay::ShowTrialTime(btnAdvForTry, type);
}

void EquipShopUiManager::TryEquipExpiredCallback(EquipType type) {
    // The status and the layer are both set before CheckPush, since the offer can open within that
    // call. If it is postponed, this method leaves the bow's status at expired, and the pop-up
    // changes it on opening.
    EquipDataManager::ChangeRecommandStatus(type, EquipRecomStatus::expired);
    buyEquipPush->SetCallBackLayer(object(), LayerIndex::equipShop);
    buyEquipPush->CheckPush();
    // Only bows are offered, and the offer settles their status itself when it opens.
    if (type != EquipType::bow) EquipDataManager::ChangeRecommandStatus(type, EquipRecomStatus::invalid);
    // Whichever tab is shown: once the status is invalid, nothing else would take the item back.
    EquipDataManager::EquipBestOwned(type);
    if (type != equipType) return;
    // Browse suffices here, without OpenAt: the list already holds this type, so the selection
    // just moves to the item now worn.
    Browse(EquipDataManager::GetEquipShowIndex(type, EquipDataManager::GetCurEquipId(type)));
    ScrollToSelection();
}

}  // namespace game
