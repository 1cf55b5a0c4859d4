/*
 * Loads the equipment tables, repairs the saved ownership and worn slots against them, and keeps
 * the shop's order in step with what the player obtains. `LoadEquipConf` has to run first, since
 * the other methods read the static containers that it fills. Obtaining goes through
 * `ObtainEquip`, which stores ownership, and then through `ReorderAfterObtaining`, which may end
 * the slot's recommendation and moves ids within the shown list. Ids start at 1 and double as a
 * rank: the higher id counts as the better item, special items aside.
 */
#include "economy/equipment/EquipDataManager.h"

#include "economy/EconomyTables.h"
#include "foundation/Game.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"

namespace game {
namespace {

constexpr const char* kOwnedKey = "OwnedEquipIds";
constexpr const char* kCurrentKey = "PlayerEquipIds1";

}  // namespace

// The order matters. Saved ids can be checked only against a parsed table, `LoadSpecEquipProps`
// walks the list that `GroupEquips` fills, and `ReturnLentEquips` needs the recommendation to tell
// a running trial from a leftover loan. The shown order depends on both recommendation and
// ownership.
void EquipDataManager::LoadEquipConf() {
    propTypeDataList = JsonUtil::parsePropTypeDatas();
    equipConfData = JsonUtil::parseEquipDatas();
    LoadOwnedAndCurrent();
    GroupEquips();
    LoadRecommendedEquip();
    ReturnLentEquips();
    LoadSpecEquipProps();
    LoadUnlocks();
    for (const EquipType type : kEquipTypes) RefreshGrpShowData(type);
    Log::Info("LoadEquipConf equip conf ok");
}

bool EquipDataManager::IsInTable(int id) {
    return id >= 1 && id <= GetEquipTotalCount();
}

// The range test comes first because `GetEquipData` throws for an id outside the table.
bool EquipDataManager::IsOfType(int id, EquipType type) {
    return IsInTable(id) && GetEquipData(id).type == type;
}

std::vector<int> EquipDataManager::LoadIds(const char* key) {
    std::vector<int> ids;
    for (const int id : PrefsArrayStore::GetIntList(key)) {
        if (IsInTable(id) && !Contains(ids, id)) ids.push_back(id);
    }
    return ids;
}

void EquipDataManager::LoadOwnedAndCurrent() {
    // The starters go in whatever the save holds. With starters 1 and 9 and a save of 9, 4, the
    // list becomes 1, 9, 4.
    ownedEquips = equipConfData.newPlayerEquipId;
    const std::vector<int> owned = LoadIds(kOwnedKey);
    for (const int id : owned) {
        if (!IsOwnedEquip(id)) ownedEquips.push_back(id);
    }
    if (owned.empty()) PrefsArrayStore::SetIntList(kOwnedKey, ownedEquips);

    const std::vector<int> worn = PrefsArrayStore::GetIntArray(kCurrentKey);
    for (const EquipType type : kEquipTypes) {
        const size_t slot = SlotOf(type);
        // A save that is too short, an unknown id or an item of another type sends just this slot
        // back to its starter. Ownership is not tested here but in `ReturnLentEquips`.
        const bool isSound = slot < worn.size() && IsOfType(worn[slot], type);
        curEquipsIds[slot] = isSound ? worn[slot] : equipConfData.newPlayerEquipId.at(slot);
    }
    if (worn.empty()) SaveCurrent();
}

void EquipDataManager::SaveCurrent() {
    PrefsArrayStore::SetIntArray(kCurrentKey, std::vector(curEquipsIds.begin(), curEquipsIds.end()));
}

void EquipDataManager::GroupEquips() {
    equipGrpByType = {};
    prizeEquipGrp = {};
    equipGrpByUnlock = {};
    SpecEquipList.clear();
    levPushDatas.clear();
    for (const EquipData& equip : equipConfData.equipDataList) {
        equipGrpByType.at(SlotOf(equip.type)).push_back(equip.id);
        equipGrpByUnlock.at(static_cast<size_t>(equip.unlockCond)).push_back(equip.id);
        // Stars 1 to 5 are the prize draw's groups; any other is no prize.
        if (auto* group = ItemAt(prizeEquipGrp, int64_t{equip.star} - 1)) group->push_back(equip.id);
        if (equip.isSpec == 1) SpecEquipList.push_back(equip.id);
        if (equip.levpush > 0) levPushDatas.push_back({equip.levpush, equip.id});
    }
    equipGrpByTypeShow = equipGrpByType;
}

// A loan can outlive its trial in the save: a new day's draw forgets a running trial, and saving one slot
// stores a one-game loan in another along with it.
void EquipDataManager::ReturnLentEquips() {
    for (const EquipType type : kEquipTypes) {
        const int id = GetCurEquipId(type);
        const bool isOnTrial =
            IsRecommendedEquip(type, id) && GetRecommandStatus(type) == EquipRecomStatus::inUse;
        if (!IsOwnedEquip(id) && !isOnTrial) EquipBestOwned(type);
    }
}

const EquipData& EquipDataManager::GetEquipData(int id) {
    // The table must list its ids in sequence from 1, as id 1 reads element 0. Id 0 or one past
    // the end throws `std::out_of_range`.
    return equipConfData.equipDataList.at(id - 1);
}

int EquipDataManager::GetEquipTotalCount() {
    return std::ssize(equipConfData.equipDataList);
}

const std::vector<int>& EquipDataManager::GetEquipsByGrpType(EquipType type) {
    return equipGrpByType.at(SlotOf(type));
}

int EquipDataManager::GetPrizeStarEquipCount(int grpIndex) {
    const auto* group = ItemAt(prizeEquipGrp, grpIndex);
    return std::ssize(group ? *group : prizeEquipGrp[0]);
}

int EquipDataManager::GetPrizeEquip(int grpIndex, int index) {
    const auto* group = ItemAt(prizeEquipGrp, grpIndex);
    if (!group) return prizeEquipGrp[0].at(0);
    const int* id = ItemAt(*group, index);
    return id ? *id : group->at(0);
}

const LevPushData* EquipDataManager::GetEquipLevPushData(int lev) {
    // The level must match exactly; if two items share it, the first in table order wins.
    const auto found = std::ranges::find(levPushDatas, lev, &LevPushData::lev);
    return found == levPushDatas.end() ? nullptr : &*found;
}

bool EquipDataManager::IsOwnedEquip(int id) {
    return Contains(ownedEquips, id);
}

const EquipData& EquipDataManager::GetBestOwnedEquip(EquipType type) {
    int best = equipConfData.newPlayerEquipId.at(SlotOf(type));
    for (const int id : ownedEquips) {
        const EquipData& equip = GetEquipData(id);
        if (equip.type == type && id > best && equip.isSpec == 0) best = id;
    }
    return GetEquipData(best);
}

void EquipDataManager::ObtainEquip(int id) {
    // An item already owned is neither stored twice nor marked new again.
    if (IsOwnedEquip(id)) return;
    ownedEquips.push_back(id);
    PrefsArrayStore::SetIntList(kOwnedKey, ownedEquips);
    AddNewEquips(id);
}

void EquipDataManager::ObtainNewEquip(const EquipData& equip) {
    ObtainEquip(equip.id);
    // The new item is worn before the reordering, so the trial check there finds it in the slot
    // and takes nothing back.
    SetCurEquipId(equip.type, equip.id, true);
    ReorderAfterObtaining(equip, true);
}

void EquipDataManager::ObtainNewEquipNoequip(const EquipData& equip) {
    ObtainEquip(equip.id);
    // A special item's id says nothing of how good it is.
    ReorderAfterObtaining(equip, equip.isSpec != 1);
}

int EquipDataManager::GetCurEquipId(EquipType type) {
    return curEquipsIds.at(SlotOf(type));
}

const EquipData& EquipDataManager::GetCurEquipData(EquipType type) {
    return GetEquipData(GetCurEquipId(type));
}

void EquipDataManager::SetCurEquipId(EquipType type, int id, bool isSave) {
    curEquipsIds.at(SlotOf(type)) = id;
    if (isSave) SaveCurrent();
}

void EquipDataManager::EquipBestOwned(EquipType type) {
    SetCurEquipId(type, GetBestOwnedEquip(type).id, true);
}

const EquipData& EquipDataManager::GetOpponentEquipData(EquipType type) {
    return GetEquipData(opponentEquipsIds.at(SlotOf(type)));
}

void EquipDataManager::SetOpponentEquipId(EquipType type, int id) {
    opponentEquipsIds.at(SlotOf(type)) = id;
}

const std::vector<int>& EquipDataManager::GetEquipGrpShow(EquipType type) {
    return equipGrpByTypeShow.at(SlotOf(type));
}

int EquipDataManager::GetEquipShowIndex(EquipType type, int id) {
    return IndexOf(GetEquipGrpShow(type), id);
}

void EquipDataManager::RefreshGrpShowData(EquipType type) {
    // The sort is stable, so items of equal standing keep their order. With 1 to 5 in the list, 1
    // and 3 owned and 4 recommended, it gives 4, 1, 3, 2, 5.
    std::ranges::stable_sort(equipGrpByTypeShow.at(SlotOf(type)), {}, [type](int id) {
        return IsRecommendedEquip(type, id) ? 0 : IsOwnedEquip(id) ? 1 : 2;
    });
}

void EquipDataManager::ReorderAfterObtaining(const EquipData& equip, bool mayOutrank) {
    const EquipData* recommended = GetRecommendEquip(equip.type);
    if (mayOutrank && recommended && recommended->id < equip.id) {
        DislodgeRecommended(*recommended);
        RefreshGrpAfteBetterRecommand(equip, *recommended);
        // A trial's clock stops with its recommendation, so this is the last chance to take the item back.
        const bool isOnTrial = GetCurEquipId(equip.type) == recommended->id && !IsOwnedEquip(recommended->id);
        // The new item is already owned by now, so it can itself be the one put on.
        if (isOnTrial) EquipBestOwned(equip.type);
    } else {
        RefreshGrpAfterBuy(equip);
    }
}

void EquipDataManager::RefreshGrpAfterBuy(const EquipData& equip) {
    if (IsRecommendedEquip(equip.type, equip.id)) DislodgeRecommended(equip);
    std::vector<int>& shown = equipGrpByTypeShow.at(SlotOf(equip.type));
    std::erase(shown, equip.id);
    // Another item's recommendation keeps the front place, so the search starts behind it. With 4
    // recommended in 4, 1, 3, 2, 5 and 1 and 3 owned, buying 2 gives 4, 1, 2, 3, 5. Buying 4
    // itself ends the recommendation and gives 1, 3, 4, 2, 5.
    const auto afterRecommended = shown.begin() + (GetRecommendEquip(equip.type) ? 1 : 0);
    const auto place = std::find_if(afterRecommended, shown.end(),
                                    [&](int id) { return id > equip.id || !IsOwnedEquip(id); });
    shown.insert(place, equip.id);
}

void EquipDataManager::RefreshGrpWhenDisoRecommand(const EquipData& recommended) {
    std::vector<int>& shown = equipGrpByTypeShow.at(SlotOf(recommended.type));
    std::erase(shown, recommended.id);
    const auto place =
        std::ranges::find_if(shown, [&](int id) { return id > recommended.id && !IsOwnedEquip(id); });
    shown.insert(place, recommended.id);
}

// The former recommendation still leads the list, so the new item lands at the very front, until the next
// start.
void EquipDataManager::RefreshGrpAfteBetterRecommand(const EquipData& equip, const EquipData& recommended) {
    // Say 4 led 4, 1, 3, 2, 5, with 1 and 3 owned, and the player obtains 5. The first call stops
    // at the unowned 4 and gives 5, 4, 1, 3, 2; the second finds no greater unowned id and moves 4
    // to the end.
    RefreshGrpAfterBuy(equip);
    RefreshGrpWhenDisoRecommand(recommended);
}

}  // namespace game
