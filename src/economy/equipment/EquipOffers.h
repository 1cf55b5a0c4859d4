#pragma once

#include <string_view>

#include "economy/equipment/EquipData.h"
#include "foundation/Game.h"

namespace game {
class TopUiManager;
}

/// The steps that the shop and its pop-ups take when the player accepts an offer.
namespace game::EquipOffers {

/// Starts the clock, and puts on the type's recommended item if there still is one.
void BeginTrial(EquipType type);
void LendForOneGame(const EquipData& equip);
bool IsRecommended(const EquipData& equip);
/// Discounted while it is recommended.
int PriceToPay(const EquipData& equip);
/// Charges that price and updates `bar`, which may be absent. If funds are short, opens the currency's shop
/// on behalf of `buyer` instead, and returns false.
bool Pay(const EquipData& equip, Ref<TopUiManager> bar, Ref<Component> buyer);

void ReportTrial(std::string_view label, const EquipData& equip);
/// Always at the full price.
void ReportPurchase(const EquipData& equip);

/// Closes the top pop-up, and leaves word that the shop is to open on that item.
void CloseForShop(int equipId);
/// If `popup` lies on the screen `result`, makes the way back from the next screen lead to `selection`.
void SkipOnWayBack(const Object& popup, std::string_view result, std::string_view selection);
void GotoShop();

}  // namespace game::EquipOffers
