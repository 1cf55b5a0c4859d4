// Equipment that the game recommends or lends: the daily draw, its timed trial, and loans for one game.

#include "economy/equipment/EquipDataManager.h"
#include "engine/storage/Settings.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stamp.h"

namespace game {
namespace {

constexpr const char* kDateKey = "recommendedDate";
constexpr const char* kEquipsKey = "recommendedEquips";
constexpr const char* kStatusKey = "recommendedStatus";

// The bound is inclusive: an item at 200 diamonds is passed over, one at 201 can be drawn.
constexpr int kCheapestRecommended = 201;  // diamonds
constexpr int kVeteranLevel = 10;

// Only these types take part in the daily draw. The slots of the others are set to kNoEquip, both
// on loading and on a refresh.
bool HasRecommendations(EquipType type) {
    return type == EquipType::bow || type == EquipType::arrow;
}

// The currency is tested along with the price because the limit is counted in diamonds.
bool IsWorthRecommending(const EquipData& equip) {
    return equip.isSpec != 1 && equip.currency == CurrencyType::diamond &&
           equip.price >= kCheapestRecommended;
}

bool IsMilestone(const EquipData& equip) {
    return equip.isThreshold == 1;
}

/// A random eligible item that outranks the best one owned; null if there is none.
const EquipData* DrawBetterEquip(EquipType type, bool (*isEligible)(const EquipData&)) {
    const int best = EquipDataManager::GetBestOwnedEquip(type).id;
    std::vector<const EquipData*> candidates;
    for (const int id : EquipDataManager::GetEquipsByGrpType(type)) {
        const EquipData& equip = EquipDataManager::GetEquipData(id);
        // Within a type a higher id counts as the better item. With 12 as the best one owned and
        // ids 10 to 15 in the group, only 13, 14 and 15 can become candidates, so ids have to be
        // given out in order of rank.
        if (id > best && isEligible(equip)) candidates.push_back(&equip);
    }
    // The empty case is settled first, because an empty list has no valid index to draw.
    return candidates.empty() ? nullptr : candidates[Random::Range(0, std::ssize(candidates))];
}

}  // namespace

void EquipDataManager::LoadRecommendedEquip() {
    recommendedDate = Stamp::Load(kDateKey);
    std::vector<int> ids = PrefsArrayStore::GetIntList(kEquipsKey);
    std::vector<int> statuses = PrefsArrayStore::GetIntList(kStatusKey);
    // Pads a missing or short list with zeros and cuts a long one, so that each slot can be
    // indexed below whatever was stored.
    ids.resize(equipTypeCount);
    statuses.resize(equipTypeCount);
    for (const EquipType type : kEquipTypes) {
        using enum EquipRecomStatus;
        const size_t slot = SlotOf(type);
        const auto status = static_cast<EquipRecomStatus>(statuses[slot]);
        // A stored id survives only if its type takes part in the draw and the id belongs to that
        // type; otherwise the slot is emptied.
        recommendedEquips[slot] =
            HasRecommendations(type) && IsOfType(ids[slot], type) ? ids[slot] : kNoEquip;
        // A stored number outside the range from noUse to invalid becomes invalid, so later code
        // meets only declared statuses. The test relies on the order in which the enum lists them.
        equipRecomStatus[slot] = status >= noUse && status <= invalid ? status : invalid;
    }
    // Both calls work on the slots as cleaned above, so they have to follow the loop.
    CheckRefreshRecommended();
    AdjustRecomendStatus();
}

void EquipDataManager::CheckRefreshRecommended() {
    if (CDManager::IsDayRefresh(recommendedDate)) RefreshRecommended();
}

void EquipDataManager::RefreshRecommended() {
    for (const EquipType type : kEquipTypes) {
        const EquipData* drawn =
            HasRecommendations(type) ? DrawBetterEquip(type, IsWorthRecommending) : nullptr;
        recommendedEquips[SlotOf(type)] = drawn ? drawn->id : kNoEquip;
    }
    // Applies to all types, including those for which nothing was drawn.
    equipRecomStatus.fill(EquipRecomStatus::noUse);
    SaveRecommendedEquips();
    SaveRecomStatus();
    // The date vouches for the lists saved just before: CheckRefreshRecommended compares it to
    // decide whether to draw again.
    recommendedDate = Stamp::Now();
    Settings::SetString(kDateKey, recommendedDate);
    Settings::Save();
}

// Ends the trials that ran out while the game was closed.
void EquipDataManager::AdjustRecomendStatus() {
    for (const EquipType type : kEquipTypes) {
        // The status alone does not make a trial; the slot must also hold an item from the table.
        // DislodgeRecommended empties a slot without touching its status, so the two can differ.
        const bool isOnTrial = GetRecommendEquip(type) && GetRecommandStatus(type) == EquipRecomStatus::inUse;
        if (isOnTrial && CDManager::IsEquipTryExpire(type)) {
            ChangeRecommandStatus(type, EquipRecomStatus::expired);
            EquipBestOwned(type);
        }
    }
}

void EquipDataManager::SaveRecommendedEquips() {
    PrefsArrayStore::SetIntList(kEquipsKey, std::vector(recommendedEquips.begin(), recommendedEquips.end()));
}

void EquipDataManager::SaveRecomStatus() {
    std::vector<int> numbers;
    // Statuses are stored as plain numbers in slot order and cast back on loading. Renumbering
    // EquipRecomStatus or reordering the slots would change the meaning of existing saves.
    for (const EquipRecomStatus status : equipRecomStatus) numbers.push_back(static_cast<int>(status));
    PrefsArrayStore::SetIntList(kStatusKey, numbers);
}

const EquipData* EquipDataManager::GetRecommendEquip(EquipType type) {
    const int id = recommendedEquips.at(SlotOf(type));
    // Null stands for a slot whose id is not in the table, so GetEquipData is reached only with an
    // id that is.
    return IsInTable(id) ? &GetEquipData(id) : nullptr;
}

bool EquipDataManager::IsRecommendedEquip(EquipType type, int id) {
    return recommendedEquips.at(SlotOf(type)) == id;
}

EquipRecomStatus EquipDataManager::GetRecommandStatus(EquipType type) {
    if (Contains(kEquipTypes, type)) return equipRecomStatus[SlotOf(type)];
    Log::Error("GetRecommandStatus failed, type={}", static_cast<int>(type));
    return EquipRecomStatus::invalid;
}

void EquipDataManager::ChangeRecommandStatus(EquipType type, EquipRecomStatus status) {
    if (!Contains(kEquipTypes, type)) {
        Log::Error("ChangeRecommandStatus failed, type={}", static_cast<int>(type));
        return;
    }
    equipRecomStatus[SlotOf(type)] = status;
    SaveRecomStatus();
}

// Empties the slot of the item's type whichever id it held, and leaves the status as it was.
void EquipDataManager::DislodgeRecommended(const EquipData& equip) {
    recommendedEquips.at(SlotOf(equip.type)) = kNoEquip;
    SaveRecommendedEquips();
}

// Only notes the loan, in memory; it neither equips the item nor saves anything. CheckIsTryOnce
// ends the loan.
void EquipDataManager::TryOnce(int id) {
    isTryOnce = true;
    tryOnceId = id;
}

void EquipDataManager::CheckIsTryOnce() {
    if (!isTryOnce) return;
    // The type comes from tryOnceId, so this has to run before the id is reset.
    EquipBestOwned(GetEquipData(tryOnceId).type);
    isTryOnce = false;
    tryOnceId = kNoEquip;
}

const EquipData* EquipDataManager::GeneralPushEquip() {
    // From level 10 on, one type is picked at random and tried first. If it has no better
    // milestone item, the ordered search below still runs, so null means that no type in
    // kEquipTypes had an offer either.
    const EquipData* offer = GameDataManager::lev >= kVeteranLevel ? GeneralPushEquipAfterLev20() : nullptr;
    return offer ? offer : GeneralPushEquipBeforeLev20();
}

const EquipData* EquipDataManager::GeneralPushEquipAfterLev20() {
    constexpr std::array kTypes{EquipType::bow, EquipType::arrow, EquipType::sight};
    return GeneralPushEquip(kTypes[Random::Range(0, std::ssize(kTypes))]);
}

const EquipData* EquipDataManager::GeneralPushEquipBeforeLev20() {
    // The order of kEquipTypes is the priority: a later type is reached only when the earlier ones
    // offer nothing.
    for (const EquipType type : kEquipTypes) {
        if (const EquipData* offer = GeneralPushEquip(type)) return offer;
    }
    return nullptr;
}

const EquipData* EquipDataManager::GeneralPushEquip(EquipType type) {
    return DrawBetterEquip(type, IsMilestone);
}

}  // namespace game
