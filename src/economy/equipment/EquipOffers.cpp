/*
 * Carries out what follows when the player accepts an offer: trial, loan, payment, reporting and
 * the change of screen. State stays with `EquipDataManager`, `CDManager` and `GameDataManager`;
 * these functions only call them in the right order.
 */
#include "economy/equipment/EquipOffers.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameEventManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game::EquipOffers {

void BeginTrial(EquipType type) {
    CDManager::BeginTryEquip(type);
    // The recommendation may be gone by now, in which case the worn item stays.
    if (const EquipData* equip = EquipDataManager::GetRecommendEquip(type))
        EquipDataManager::SetCurEquipId(type, equip->id, true);
}

void LendForOneGame(const EquipData& equip) {
    // Unsaved, so the loan itself writes nothing to the stored slots; `TryOnce` then notes what
    // `CheckIsTryOnce` has to take back.
    EquipDataManager::SetCurEquipId(equip.type, equip.id, false);
    EquipDataManager::TryOnce(equip.id);
}

bool IsRecommended(const EquipData& equip) {
    return EquipDataManager::IsRecommendedEquip(equip.type, equip.id);
}

int PriceToPay(const EquipData& equip) {
    return IsRecommended(equip) ? EquipDataManager::DiscountedPrice(equip) : equip.price;
}

bool Pay(const EquipData& equip, Ref<TopUiManager> bar, Ref<Component> buyer) {
    // Pay before obtaining the item: obtaining ends its recommendation, and the price would rise
    // from, say, 600 to 1000. Handing over the item is left to the caller.
    const bool isPaid = GameDataManager::ChangeCurrecy(equip.currency, -PriceToPay(equip));
    if (!bar) return isPaid;
    if (isPaid) {
        bar->ReflushGold();
        bar->ReflushDiamond();
    } else if (equip.currency == CurrencyType::gold) {
        bar->ClickCoinShopFor(buyer);
    } else {
        bar->ClickDiamondShopFor(buyer);
    }
    return isPaid;
}

void ReportTrial(std::string_view label, const EquipData& equip) {
    UmengTrack::Track(UmengTrack::tryEquip, 0, label, equip.umengID);
}

void ReportPurchase(const EquipData& equip) {
    UmengTrack::Track(UmengTrack::BuyItem, 1, equip.umengID, "", static_cast<float>(equip.price));
}

void CloseForShop(int equipId) {
    GameEventManager::NoticeTriggerEvent(GameEventType::ShopGuid, equipId);
    UIBaseManager::PopRemoveBorder();
}

void SkipOnWayBack(const Object& popup, std::string_view result, std::string_view selection) {
    // On any other parent the way back stays as it is.
    if (popup.Parent()->name != result) return;
    UIBaseManager::RemoveCurUI();
    UIBaseManager::PushUiName(selection);
}

void GotoShop() {
    UIBaseManager::PushAndGotoCvs("cvsEquipShop");
}

}  // namespace game::EquipOffers
