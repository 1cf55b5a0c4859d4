/*
 * Draws one cell of the shop's list and reports clicks on it to the shop. `Init` must come before
 * a click, because it stores the shop and the position that `ClickBtnItem` passes on. The cell
 * keeps that position and not the item's id, so it has to match the shop's list.
 */
#include "economy/equipment/EquipItem.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "economy/equipment/EquipOffers.h"
#include "economy/equipment/EquipShopUiManager.h"

namespace game {

COMPONENT(EquipItem, Component) {
    HANDLERS(ClickBtnItem);
}

void EquipItem::Init(Ref<EquipShopUiManager> shop, int position, const EquipData& equip) {
    equipShopUi = shop;
    index = position;
    EquipDisplay::ShowIcon(this, equip);
    SetShown(this, "imgNew", EquipDataManager::IsInNewEquip(equip.id));
    ShowPrice(equip);
    // A special item stays out of sight until the player owns it.
    if (equip.isSpec == 1 && !EquipDataManager::IsOwnedEquip(equip.id)) object().Hide();
}

void EquipItem::ShowPrice(const EquipData& equip) {
    const bool isOwned = EquipDataManager::IsOwnedEquip(equip.id);
    SetShown(this, "txtOwned", isOwned);
    SetShown(this, "txtPrice", !isOwned);
    SetShown(this, "imgGole", !isOwned);
    SetSprite(this, "imgGole", equip.currency == CurrencyType::gold ? "public/ne_jb_1" : "public/ne_jb_1x");
    // For a recommended item priced 1000 this shows 600, and `txtOriPice` below shows the 1000.
    SetText(this, "txtPrice", EquipOffers::PriceToPay(equip));

    const bool isRecommended = EquipOffers::IsRecommended(equip);
    SetShown(this, "recommendFlag", isRecommended);
    SetShown(this, "txtOriPice", isRecommended);
    SetText(this, "txtOriPice", equip.price);
}

void EquipItem::ClickBtnItem() {
    equipShopUi->ClickItem(index);
}

}  // namespace game
