// Equipment earned by play, and the two lists that tell the screens what is new.

#include "economy/equipment/EquipDataManager.h"
#include "foundation/DescManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"
#include "modes/mission/MissionDataManager.h"

namespace game {
namespace {

using enum EquipUnlockCond;

constexpr const char* kNewUnlocksKey = "newUnlockEquips";
constexpr const char* kNewEquipsKey = "newEquips";

// Keeps ids unique and in order of arrival, with the newest last. The list is written even when
// the id was already there.
void AddAndSave(std::vector<int>& ids, int id, const char* key) {
    if (!Contains(ids, id)) ids.push_back(id);
    PrefsArrayStore::SetIntList(key, ids);
}

// An id that is not in the list leaves it unchanged, so removing twice does no harm.
void RemoveAndSave(std::vector<int>& ids, int id, const char* key) {
    std::erase(ids, id);
    PrefsArrayStore::SetIntList(key, ids);
}

/// These are met at the end of a game, whose result screen shows the item as won.
bool IsHandedOverAtOnce(EquipUnlockCond cond) {
    // This is a range test on the enum's order. A condition declared between these two is handed
    // over at once as well, so take care where a new one is inserted.
    return cond >= passTraining && cond <= winMulti;
}

}  // namespace

void EquipDataManager::LoadUnlocks() {
    newUnlockEquips = LoadIds(kNewUnlocksKey);
    newEquips = LoadIds(kNewEquipsKey);
}

void EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond cond) {
    // Only the items tied to this condition are judged, so a changed counter needs a call with its
    // own condition. An earned item that is still uncollected is judged again on each call, and
    // AddAndSave keeps it from being listed twice.
    for (const int id : equipGrpByUnlock.at(static_cast<size_t>(cond))) {
        if (!IsOwnedEquip(id)) JudgeEquipUnlock(id);
    }
}

void EquipDataManager::JudgeEquipUnlock(int id) {
    const EquipData& equip = GetEquipData(id);
    const EquipUnlockCond cond = equip.unlockCond;
    // Items for sale or from the mini game have no counter and are ruled out by name, since their
    // count of 0 would satisfy a target of 0. The target itself is inclusive: with requied at 5, a
    // count of 4 stops here and 5 goes on.
    if (cond == sale || cond == miniGame || GetUnlockPercent(cond) < equip.requied) return;
    // Items handed over here join the waiting list as well, so an entry in that list may already
    // be owned.
    if (IsHandedOverAtOnce(cond)) ReceiveNewEquip(id);
    AddNewUnlockEquips(id);
}

void EquipDataManager::ReceiveNewEquip(int id) {
    ObtainEquip(id);
    const EquipType type = GetEquipData(id).type;
    // Puts the item on only if its id is higher than that of the one in use. With 5 in use,
    // receiving 8 switches to 8; with 9 in use, 9 stays.
    if (GetCurEquipId(type) < id) SetCurEquipId(type, id, true);
}

// Despite the name, the result is a raw count and not a percentage. It is compared with requied as
// it stands and shown beside it, so 3 wins towards 10 read as "3 / 10".
int EquipDataManager::GetUnlockPercent(EquipUnlockCond cond) {
    using Player = GameDataManager;
    switch (cond) {
        case viewVedio: return Player::videoCount;
        case passTraining: return Player::GetPassTrainingCount();
        case passTrainingPerfect: return Player::GetPerfectCount();
        case passChallenge: return MissionDataManager::GetFinishChallengeCount();
        case winClassic: return Player::classicWinCount;
        case winTime: return Player::rushWinCount;
        // The sum stops at the limit instead of overflowing, so a very large total still meets its
        // target.
        case winMulti: return SaturatingAdd(Player::classicWinCount, Player::rushWinCount);
        case levup: return Player::lev;
        case sign: return Player::signCount;
        case winMultiGold: return SaturatingAdd(Player::classicWinGold, Player::timeWinGold);
        default: return 0;
    }
}

bool EquipDataManager::IsEquipFree(int id) {
    // Only sale is ruled out, so an unowned mini game item counts as free too.
    return !IsOwnedEquip(id) && GetEquipData(id).unlockCond != sale;
}

std::string EquipDataManager::GetDescForUnlock(const EquipData& equip, bool isComplete) {
    const int count = equip.requied;
    // A count of 1 gives "View videos 1 time." and a finished count of 3 gives "View videos 3
    // times completed."
    const std::string times = fmt::format("{} {}", count, count == 1 ? "time" : "times");
    const std::string_view end = isComplete ? " completed." : ".";
    switch (equip.unlockCond) {
        case viewVedio: return fmt::format("View videos {}{}", times, end);
        case passTraining: return fmt::format("Pass training stage {}{}", count, end);
        case passTrainingPerfect: return ToText(count);
        case passChallenge: return fmt::format("Finish {} challenges{}", count, end);
        case winClassic: return fmt::format("Won classic {}{}", times, end);
        case winTime: return fmt::format("Won time mode {}{}", times, end);
        case winMulti: return fmt::format("Won multigame {}{}", times, end);
        case levup: return fmt::format("Upgrade your level to {}{}", count, end);
        case sign: return fmt::format("Sign {} days.", count);
        case miniGame: return "In mini game";
        case winMultiGold: return fmt::format("Won gold {} in multigame{}", count, end);
        default: return "";
    }
}

std::string EquipDataManager::GetSmplDescForUnlock(const EquipData& equip) {
    switch (equip.unlockCond) {
        case viewVedio: return "View videos";
        case passTraining: return "Pass training";
        // Just the number, because FreeEquipGuid shows the image "imgMission" next to it for this
        // condition.
        case passTrainingPerfect: return ToText(equip.requied);
        case passChallenge: return "Finish challenges";
        case winClassic: return "Won classic";
        case winTime: return "Won timemode";
        case winMulti: return "Won multigame";
        case levup: return "Upgrade level";
        case sign: return "Sign";
        case miniGame: return "In mini game";
        case winMultiGold: return "Multigame gold";
        default: return "";
    }
}

// The conditions with a text here are the same ones that FreeEquipGuidFunction::GotoPlayFor can
// act on. FreeWayForEquip puts the text on the button that calls it, so the two switches need to
// stay in step.
std::string EquipDataManager::GetUnlockPlayDesc(EquipUnlockCond cond) {
    switch (cond) {
        case passChallenge: return DescManager::ParseDescString("41");
        case passTraining:
        case passTrainingPerfect: return DescManager::ParseDescString("42");
        case winClassic: return DescManager::ParseDescString("43");
        case winTime: return DescManager::ParseDescString("44");
        default: return "";
    }
}

// Each pop-up named here must provide a FreeWayForEquip component, since
// EquipUnlockEvent::PushUnlock fills it in through that type.
std::string EquipDataManager::GetFreeUnlockBorderName(EquipUnlockCond cond) {
    switch (cond) {
        case viewVedio: return "EquipShop/palEquipFreeForVedio";
        case passTraining:
        case passChallenge:
        case winClassic:
        case winTime: return "EquipShop/palEquipFreeForOneMode";
        case passTrainingPerfect: return "EquipShop/palEquipFreeForTraingCup";
        case winMulti:
        case winMultiGold: return "EquipShop/palEquipFreeForMulti";
        case levup:
        case sign: return "EquipShop/palEquipFreeForUpgrade";
        default: return "";
    }
}

// This list holds earned items until EquipUnlockEvent announces them or FreeEquipGuid hands them
// out; either one removes the entry.
void EquipDataManager::AddNewUnlockEquips(int id) {
    AddAndSave(newUnlockEquips, id, kNewUnlocksKey);
}

void EquipDataManager::RemoveNewUnlockEquips(int id) {
    RemoveAndSave(newUnlockEquips, id, kNewUnlocksKey);
}

int EquipDataManager::GetNewUnlockEquipsCount() {
    return std::ssize(newUnlockEquips);
}

int EquipDataManager::GetNewUnlockEquipId(int index) {
    // at() throws on an index past the end, so callers check GetNewUnlockEquipsCount first. Index
    // 0 is the entry that has waited longest.
    return newUnlockEquips.at(index);
}

const EquipData& EquipDataManager::GetNewUnlockEquip(int index) {
    return GetEquipData(GetNewUnlockEquipId(index));
}

// Separate from the unlock list above: FreeEquipGuid shows the shop button's badge while this one
// has entries.
void EquipDataManager::AddNewEquips(int id) {
    AddAndSave(newEquips, id, kNewEquipsKey);
}

void EquipDataManager::RemoveNewEquips(int id) {
    RemoveAndSave(newEquips, id, kNewEquipsKey);
}

bool EquipDataManager::IsInNewEquip(int id) {
    return Contains(newEquips, id);
}

bool EquipDataManager::IsTypeInNewEquip(EquipType type) {
    // One new item of the type is enough, and an empty list gives false.
    return std::ranges::any_of(newEquips, [type](int id) { return IsOfType(id, type); });
}

int EquipDataManager::GetNewEquipCount() {
    return std::ssize(newEquips);
}

}  // namespace game
