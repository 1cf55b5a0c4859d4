/*
 * Holds the table of chests and a stored bitmap of those received. init must run before the rest,
 * and parses the table first because its size sets that of the bitmap. Ids count from 1 but rows
 * and bits from 0, so chest 5 has row 4 and bit 4.
 */
#include "economy/rewards/ChestDataManager.h"

#include "economy/EconomyTables.h"
#include "foundation/BitMapManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/PublicFunction.h"
#include "platform/UmengTrack.h"

namespace game {
namespace {

constexpr const char* kOpenedChestsKey = "ChestReceviedBitmap";

}  // namespace

void ChestDataManager::init() {
    chestDatas = JsonUtil::ParseChestDatas();
    BitMapManager::LoadLoacalBitmap(std::ssize(chestDatas), chestRecevied, kOpenedChestsKey);
}

const ChestData& ChestDataManager::GetChest(int id) {
    return chestDatas.at(id - 1);
}

bool ChestDataManager::GetChestReceiveBitMap(int index) {
    return BitMapManager::GetBitmap(chestRecevied, index);
}

void ChestDataManager::ReceiveChest(int id) {
    const ChestData* chest = RowById(chestDatas, id);
    if (!chest) return;
    GameDataManager::ReceiveAwards(chest->awtype, chest->award);
    BitMapManager::SetBitmap(chestRecevied, id - 1, true, kOpenedChestsKey);
    // Both lists are read by one index, so each type needs its amount. Kinds other than gold and
    // diamonds are paid without a report.
    for (size_t i = 0; i < chest->awtype.size(); ++i) {
        const float amount = chest->award[i];
        if (chest->awtype[i] == AwardType::gold) UmengTrack::Track(UmengTrack::Bonus, 3, "", "", amount, 0);
        if (chest->awtype[i] == AwardType::diamond)
            UmengTrack::Track(UmengTrack::BonusItem, 4, "diamond", "", amount, 1);
    }
}

}  // namespace game
