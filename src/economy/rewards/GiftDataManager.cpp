/*
 * Works out which free gifts are due and records which packs were bought. Nothing stores a list of
 * due gifts: each check compares a saved counter of receipts with the player's level or wins, and
 * ReceiveGift moves that counter on by one. LoadGiftData has to run first, as the other methods
 * read the tables and counters it fills.
 */
#include "economy/rewards/GiftDataManager.h"

#include "economy/EconomyTables.h"
#include "engine/storage/Settings.h"
#include "foundation/BitMapManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/PublicFunction.h"

namespace game {
namespace {

constexpr const char* kLevelGiftsKey = "giftLevCounts";
constexpr const char* kWinGiftsKey = "giftWinCount";
constexpr const char* kBoughtKey = "RechargeBitmap";

}  // namespace

void GiftDataManager::LoadGiftData() {
    LoadLevupGift();
    LoadRechargeGiftData();
}

void GiftDataManager::LoadLevupGift() {
    giftDatas = JsonUtil::ParseGiftDatas();
    // Starts at 1 because the first level is not one gained; the lower bounds here also correct
    // stored values that are too small.
    levCounts = std::max(Settings::GetInt(kLevelGiftsKey, 1), 1);
    winCounts = std::max(Settings::GetInt(kWinGiftsKey), 0);
}

void GiftDataManager::LoadRechargeGiftData() {
    rechargeGiftDatas = JsonUtil::ParseRechargeGiftDatas();
    // The bitmap is sized by the number of packs, so the table must be parsed first.
    BitMapManager::LoadLoacalBitmap(GetRechargeGiftCount(), rechargeBitmap, kBoughtKey);
}

bool GiftDataManager::CheckHasNewGradeGift() {
    // Each level gained is a gift of its own: at level 4 with levCounts at 2, those for levels 3
    // and 4 are still due, one after the other.
    return levCounts < GameDataManager::lev;
}

bool GiftDataManager::IsHasNewWinGift() {
    // The sum stops at the largest int instead of overflowing, which would be undefined.
    const int wins = SaturatingAdd(GameDataManager::classicWinCount, GameDataManager::rushWinCount);
    return winCounts < wins && winCounts <= GameConfig::maxAwardMultiplayWinCount;
}

bool GiftDataManager::IsGiftDue(GiftType type) {
    return (type == GiftType::gradeLev && CheckHasNewGradeGift()) ||
           (type == GiftType::winGame && IsHasNewWinGift());
}

int GiftDataManager::GetReceiveGiftCount() {
    // Counts kinds, not gifts: a player three levels behind adds 1.
    return std::ranges::count_if(giftDatas, IsGiftDue, &GiftData::type);
}

int GiftDataManager::GetGiftDataCount() {
    return std::ssize(giftDatas);
}

const GiftData* GiftDataManager::GetGiftData(int index) {
    return ItemAt(giftDatas, index);
}

const GiftData* GiftDataManager::GetGiftData(GiftType type) {
    const auto found = std::ranges::find(giftDatas, type, &GiftData::type);
    return found == giftDatas.end() ? nullptr : &*found;
}

const GiftLevData& GiftDataManager::GetGradeGiftLevData(GiftType type) {
    const std::vector<GiftLevData>& tiers = GetGiftData(type)->levDatas;
    // The number of the next gift, not the last: levCounts at 4 looks for 5, which a tier from 1
    // to 5 still covers as both ends are included. If tiers overlap, the first wins.
    const int number = SaturatingAdd(type == GiftType::gradeLev ? levCounts : winCounts, 1);
    for (const GiftLevData& tier : tiers) {
        if (number >= tier.min && number <= tier.max) return tier;
    }
    // Used for a number that no tier covers; a kind with no tiers at all makes at() throw.
    return tiers.at(0);
}

void GiftDataManager::ReceiveGift(GiftType type) {
    // Whether the gift is due is not checked here, so the caller must ask IsGiftDue first. Pack
    // kinds return before the save, as nothing changed.
    switch (type) {
        case GiftType::gradeLev: Settings::SetInt(kLevelGiftsKey, ++levCounts); break;
        case GiftType::winGame: Settings::SetInt(kWinGiftsKey, ++winCounts); break;
        default: return;
    }
    Settings::Save();
}

int GiftDataManager::GetRechargeGiftCount() {
    return std::ssize(rechargeGiftDatas);
}

const RechargeGiftData* GiftDataManager::GetRechargetGiftData(int index) {
    return ItemAt(rechargeGiftDatas, index);
}

bool GiftDataManager::IsRechargeGiftBuy(int index) {
    return BitMapManager::GetBitmap(rechargeBitmap, index);
}

void GiftDataManager::SetRechargeGiftBuy(int index) {
    BitMapManager::SetBitmap(rechargeBitmap, index, true, kBoughtKey);
}

int GiftDataManager::GetCanRechargeGiftCount() {
    int count = 0;
    for (int i = 0; i < GetRechargeGiftCount(); ++i) count += !IsRechargeGiftBuy(i);
    return count;
}

}  // namespace game
