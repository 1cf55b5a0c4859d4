#pragma once

#include <vector>

#include "economy/rewards/RewardData.h"

namespace game {

/// The gift box (a gift for each level gained and for each of the first wins), and which packs were bought.
class GiftDataManager {
public:
    static inline int levCounts = 1;  ///< The player level up to which gifts were received.
    static inline int winCounts = 0;  ///< Win gifts received.

    static void LoadGiftData();

    static bool CheckHasNewGradeGift();
    static bool IsHasNewWinGift();
    static bool IsGiftDue(GiftType type);
    /// How many kinds of gift are due.
    static int GetReceiveGiftCount();
    static int GetGiftDataCount();
    /// Null when there is no such entry.
    static const GiftData* GetGiftData(int index);
    static const GiftData* GetGiftData(GiftType type);
    /// The awards of the next gift of a kind that the table has.
    static const GiftLevData& GetGradeGiftLevData(GiftType type);
    /// Counts the gift; the panel pays it.
    static void ReceiveGift(GiftType type);

    // Packs, by position
    static int GetRechargeGiftCount();
    /// Null when out of range.
    static const RechargeGiftData* GetRechargetGiftData(int index);
    static bool IsRechargeGiftBuy(int index);
    static void SetRechargeGiftBuy(int index);
    /// Packs not yet bought.
    static int GetCanRechargeGiftCount();

private:
    static void LoadLevupGift();
    static void LoadRechargeGiftData();

    static inline std::vector<GiftData> giftDatas;
    static inline std::vector<RechargeGiftData> rechargeGiftDatas;
    static inline std::vector<int> rechargeBitmap;
};

}  // namespace game
