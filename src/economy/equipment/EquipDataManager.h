#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/equipment/EquipData.h"

namespace game {

/// All that the game knows of equipment: the tables, what the player owns and wears, trials and unlocks.
/// Changes are stored at once. Records stay valid until the next `LoadEquipConf`; an id must lie in the
/// table.
class EquipDataManager {
public:
    static constexpr int equipTypeCount = kEquipTypes.size();
    static constexpr int kNoEquip = -1;

    /// Reads the tables and the saved state, repairing whatever in the latter makes no sense.
    static void LoadEquipConf();

    // The table
    static const EquipData& GetEquipData(int id);
    static int GetEquipTotalCount();
    /// Ids in table order.
    static const std::vector<int>& GetEquipsByGrpType(EquipType type);
    /// `grpIndex` is the star less one. A group out of range means the first; so does an index.
    static int GetPrizeStarEquipCount(int grpIndex);
    static int GetPrizeEquip(int grpIndex, int index);
    /// Null when no item is recommended at that player level.
    static const LevPushData* GetEquipLevPushData(int lev);

    // Owning and wearing
    static bool IsOwnedEquip(int id);
    static bool IsOwnedThisEquip(int id) { return IsOwnedEquip(id); }
    /// The owned item of the highest id, special items aside. The starters make sure that there is one.
    static const EquipData& GetBestOwnedEquip(EquipType type);
    /// Adds the item to those owned and marks it new.
    static void ObtainEquip(int id);
    /// As after a purchase: obtains, equips, and updates the recommendation and the shop's order.
    static void ObtainNewEquip(const EquipData& equip);
    static void ObtainNewEquipNoequip(const EquipData& equip);
    static int GetCurEquipId(EquipType type);
    static const EquipData& GetCurEquipData(EquipType type);
    /// An unsaved change is a loan for one game (see `TryOnce`).
    static void SetCurEquipId(EquipType type, int id, bool isSave);
    /// Puts on the best owned item, saved: how every trial ends.
    static void EquipBestOwned(EquipType type);
    static const EquipData& GetOpponentEquipData(EquipType type);
    static void SetOpponentEquipId(EquipType type, int id);

    // The shop's order: the recommended item, those owned, the rest
    static const std::vector<int>& GetEquipGrpShow(EquipType type);
    /// -1 if absent.
    static int GetEquipShowIndex(EquipType type, int id);
    static void RefreshGrpShowData(EquipType type);
    /// Moves an item just obtained among the owned ones; if it was the recommendation, that ends.
    static void RefreshGrpAfterBuy(const EquipData& equip);

    // Properties (EquipProperties.cpp)
    /// The item's value of a property, 0 if it has none. An `index` other than 0 asks for the second value.
    static float GetEquipPropData(const EquipData& equip, PropType type, int index = 0);
    static const PropTypeData& GetPropTypeData(PropType type);
    static std::string GetPropDataDesc(PropType type, float value);
    static bool IsHidproperty(PropType type) { return type == PropType::stability; }
    /// The multiplier, 1 included, for experience (`skill`) or gold (`bounds`).
    static float GetPropAdd(PropType type);
    /// The power that a distance calls for, as a factor: 1 + the strength needed.
    static float GetPowerLimit(float distance);
    static bool IsPowerEnough(float distance);
    /// The id of the bow that is just strong enough for a distance.
    static int GetEquipPowerLimit(float distance);
    static std::string GetChrctDesc(const EquipData& equip);

    // Special items, whose two properties the prize draw raises
    static int GetSpecEquipCount();
    /// 0 for an index out of range.
    static int GetSpecEquip(int index);
    static bool IsSpecLevupMax(int id, int propIndex, int amount = 0);
    static void AddSpecEquipProp(int id, int propIndex, int amount);

    // The daily recommendation and trials (EquipTrials.cpp)
    /// Which trial the video that the shop is waiting for will start.
    static inline EquipTryType shopTryType = EquipTryType::once;
    static inline bool isTryOnce = false;
    static inline int tryOnceId = kNoEquip;

    /// Null when the slot has none today.
    static const EquipData* GetRecommendEquip(EquipType type);
    static bool IsRecommendedEquip(EquipType type, int id);
    /// What an item costs while it is recommended.
    static int DiscountedPrice(const EquipData& equip) { return equip.price * 3 / 5; }
    static EquipRecomStatus GetRecommandStatus(EquipType type);
    static void ChangeRecommandStatus(EquipType type, EquipRecomStatus status);
    /// Ends the recommendation in the item's slot. The status stays.
    static void DislodgeRecommended(const EquipData& equip);
    /// Notes that the item, which the caller has put on unsaved, is lent for one game.
    static void TryOnce(int id);
    /// At the end of every game: takes back a one-game loan.
    static void CheckIsTryOnce();
    /// A better milestone item to offer after lost games; null if there is none.
    static const EquipData* GeneralPushEquip();
    static const EquipData* GeneralPushEquip(EquipType type);

    // Earning items by play (EquipUnlocks.cpp)
    /// Tests every item of that condition. Those earned in games are handed over; the others wait to be
    /// collected.
    static void CheckHasUnlockedEquip(EquipUnlockCond cond);
    static void JudgeEquipUnlock(int id);
    /// Obtains the item, and equips it if it outranks the one worn.
    static void ReceiveNewEquip(int id);
    /// The condition's counter, to be compared with an item's `requied`.
    static int GetUnlockPercent(EquipUnlockCond cond);
    static bool IsEquipFree(int id);
    static std::string GetDescForUnlock(const EquipData& equip, bool isComplete);
    static std::string GetSmplDescForUnlock(const EquipData& equip);
    /// The label of the button that leads to the condition's mode.
    static std::string GetUnlockPlayDesc(EquipUnlockCond cond);
    /// The condition's pop-up template; empty if it has none.
    static std::string GetFreeUnlockBorderName(EquipUnlockCond cond);

    // Items earned but not yet announced or collected, oldest first
    static void AddNewUnlockEquips(int id);
    static void RemoveNewUnlockEquips(int id);
    static int GetNewUnlockEquipsCount();
    static int GetNewUnlockEquipId(int index);
    static const EquipData& GetNewUnlockEquip(int index);

    // Items owned but not yet looked at in the shop
    static void AddNewEquips(int id);
    static void RemoveNewEquips(int id);
    static bool IsInNewEquip(int id);
    static bool IsTypeInNewEquip(EquipType type);
    static int GetNewEquipCount();

private:
    template <class T>
    using PerType = std::array<T, equipTypeCount>;
    static constexpr int kStarCount = 5;
    static constexpr int unlockCondCount = 12;

    static bool IsInTable(int id);
    static bool IsOfType(int id, EquipType type);
    /// The stored list, less repeats and ids that are not in the table.
    static std::vector<int> LoadIds(const char* key);

    static void LoadOwnedAndCurrent();
    static void SaveCurrent();
    static void GroupEquips();
    static void ReturnLentEquips();
    static void ReorderAfterObtaining(const EquipData& equip, bool mayOutrank);
    static void RefreshGrpWhenDisoRecommand(const EquipData& recommended);
    static void RefreshGrpAfteBetterRecommand(const EquipData& equip, const EquipData& recommended);

    static void LoadSpecEquipProps();
    static int TopLevel(PropType type);

    static void LoadRecommendedEquip();
    static void CheckRefreshRecommended();
    static void RefreshRecommended();
    static void AdjustRecomendStatus();
    static void SaveRecommendedEquips();
    static void SaveRecomStatus();
    static const EquipData* GeneralPushEquipAfterLev20();
    static const EquipData* GeneralPushEquipBeforeLev20();

    static void LoadUnlocks();

    static inline EquipConfData equipConfData;
    static inline std::vector<PropTypeData> propTypeDataList;
    static inline PerType<std::vector<int>> equipGrpByType;
    static inline PerType<std::vector<int>> equipGrpByTypeShow;
    static inline std::array<std::vector<int>, kStarCount> prizeEquipGrp;
    static inline std::array<std::vector<int>, unlockCondCount> equipGrpByUnlock;
    static inline std::vector<int> SpecEquipList;
    static inline std::vector<LevPushData> levPushDatas;

    static inline std::vector<int> ownedEquips;  ///< The starters, then in order of acquisition.
    static inline PerType<int> curEquipsIds;
    static inline PerType<int> opponentEquipsIds;
    static inline PerType<int> recommendedEquips;
    static inline PerType<EquipRecomStatus> equipRecomStatus;
    static inline std::string recommendedDate;
    static inline std::vector<int> newUnlockEquips;
    static inline std::vector<int> newEquips;
};

}  // namespace game
