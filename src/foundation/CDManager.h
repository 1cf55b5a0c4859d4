#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GameTypes.h"

namespace game {

enum class EquipType;

/// Every timer outside a match. Most follow the wall clock, through stamps (Stamp.h), and so run on while the
/// game is closed. Times are in seconds.
class CDManager {
public:
    static inline float lastCDStartForAdvGold = 0;  ///< Game time.
    static inline bool isAdvGoldCd = false;

    static inline float lastRefreshOnlineTime = 0;  ///< Game time; 0 for never.
    static inline std::vector<int> classicOnlineCount;
    static inline int classicOnlineTotalCount = 0;
    static inline std::vector<int> rushOnlineCount;
    static inline int rushOnlineTotalCount = 0;

    static inline std::string strengthRestoreStartTime;
    /// Seconds carried towards the next point; only the refill at start-up counts them.
    static inline float strengthRestoreLastTime = 0;

    static inline std::array<std::string, 4> equipTryStartTime;  ///< By equipment type - 1.
    static inline std::string lastPushGiftTime;
    static inline std::string lastEquipTryPushTime;

    static inline std::string lastPrizeFreeTime;
    static inline int playPrizeCount = 0;
    static inline std::string lastPrizeRefreshDay;

    static inline std::string lastChallengeRefreshTime;
    static inline bool isChallengeInCD = false;

    static inline std::string lastMultiScoreSumitTime;

    /// Loads every timer, and grants the strength earned while the game was closed.
    static void InitCD();

    /// "HH:MM:SS".
    static std::string TransToDataTime(float lastTime);
    /// "MM:SS".
    static std::string TransToMSDataTime(float lastTime);
    /// The stamp is empty or of an earlier day.
    static bool IsDayRefresh(std::string_view dateTime);

    // The video that pays diamonds
    static void SetAdvGoldCD();
    static float CalSurplusTimeForAdvTime();
    static bool IsAdvGoldInCD() { return isAdvGoldCd; }
    /// Ends the cool-down if its time is up, and tells whether it still runs.
    static bool CheckCDForAdvGold();

    // Strength
    static float CalStrengthSurplusTime();
    static bool IsNeedRestoreStrength();
    static bool IsRestoreStrength();
    /// Grants one point if one is due.
    static bool CheckRestoreStrength();
    static void RestoreOneStrength();
    /// Spends one point; false when there is none.
    static bool CastOneStrenth();

    // Free prize draws
    static bool CanPrizeFree();
    static std::string GetPrizeCdTime();
    static void SetPrizeCD();
    static int GetFreeCount();
    static void RefreshPrizeDay();

    // Equipment trials
    /// 0 if the trial never began.
    static float CalEquipTrySurplusTime(EquipType type);
    static bool IsEquipTryExpire(EquipType type);
    static void BeginTryEquip(EquipType type);
    /// The recommended item is on trial.
    static bool IsNeedRefreshEquipTryTime(EquipType type);
    /// The recommended item has not been tried.
    static bool IsNeedPushTryEquip(EquipType type);
    /// The recommended item's trial has run out.
    static bool IsNeedPushBuyEquip(EquipType type);
    static bool IsNeedShowRecommendEquip(EquipType type);

    // The pace of offers
    static bool CanPushBorder(std::string_view lastPushTime);
    static bool CanPushEquip();
    static void RefreshPushEquipType();
    static bool CanPushGift();
    static void RefreshPushGift();

    // The wait for a new pool of missions
    static void SetChallengeCd();
    static void SetChallengeNoCd();
    static bool IsChallengeInCd() { return isChallengeInCD; }
    static bool IsChallengeCDUnlock();
    /// Ends the cool-down if its time is up, and tells whether it still runs.
    static bool CheckChallengeInCD();
    static std::string GetChanllengeCdTime();

    // The pace of match results
    static void SetLastSumbitScoreTime();
    static bool CanSumbitScore();

    // The players shown as online. Modes other than classic and rush have none.
    static bool CheckRefreshOnline();
    /// Draws new counts if they are due.
    static bool CheckRefreshOnlineCount();
    static void SetTotalOnlineCount(GameMode mode, int count);
    static void ClearOnlineCount(GameMode mode);
    static void AddOnlineCount(GameMode mode, int value);
    static int GetTotalOnlineCount(GameMode mode);
    /// `index` is the arena's position, from 0.
    static int GetOnlineCount(GameMode mode, int index);

private:
    static void LoadAdvGoldCD();
    static void LoadEquipTries();
    static void LoadFreePrizes();
    static void RestoreStrengthOffline();
    static void SetRefill(std::string start, float carried);
    /// Strength can also be spent without `CastOneStrenth`, and so before any refill has begun.
    static void EnsureRefillRuns();
};

}  // namespace game
