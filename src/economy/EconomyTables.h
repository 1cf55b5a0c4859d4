#pragma once

#include <vector>

#include "economy/equipment/EquipData.h"
#include "economy/rewards/RewardData.h"
#include "economy/store/StoreData.h"

/// The readers of the economy's tables. Each gives new records in table order, or throws `ContentError`.
namespace game::JsonUtil {

std::vector<PropTypeData> parsePropTypeDatas();
EquipConfData parseEquipDatas();
std::vector<RechargeData> ParseRechargeDatas();
std::vector<StrengthData> ParseStrengthDatas();
/// The gift table holds both the free gifts and the packs for sale; each of these takes its own rows.
std::vector<GiftData> ParseGiftDatas();
std::vector<RechargeGiftData> ParseRechargeGiftDatas();
std::vector<DailyData> ParseDailyDatas();
std::vector<SignInData> ParseSignDatas();
std::vector<AchievementData> ParseAchievementDatas();
std::vector<ChestData> ParseChestDatas();

/// Refuses a value of these tables that the game cannot use, throwing `ContentError` that names the file and
/// the row.
void CheckEconomyTables();

}  // namespace game::JsonUtil
