#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/rewards/RewardData.h"

namespace game {

/// Ten ladders of achievements, measured live against the player's statistics. Only the number of levels
/// received is stored; the panel pays the awards.
class AchievementDataManager {
public:
    static constexpr int achieveTypeCount = 10;

    static void init();

    /// `lev` counts from 1.
    static const AchievementData& GetAchieveData(AchievementType type, int lev);
    /// The next level to receive, or the last once all are.
    static const AchievementData& GetCurLevData(AchievementType type);
    /// How many levels were received.
    static int GetAchieveCompleteLev(AchievementType type);
    /// The statistic that the kind measures.
    static int GetAchievePercentData(AchievementType type);
    static bool IsPassAchieveLev(AchievementType type, int lev);
    static AchieveStatus GetAchieveStatus(AchievementType type);
    /// Counts kinds, not levels.
    static int GetCanReceiveCount();
    static void ReceiveProc(AchievementType type);

    /// Completed kinds first, then open ones, then those received to the end.
    static void ResetDailyShowOrder();
    static AchievementType GetTypeInOrder(int index);
    /// The analytics label of a level.
    static std::string GetAchieveTypeString(AchievementType type, int lev);

private:
    static void LoadAchieveData();
    static void GrpDataByType();
    static void LoadCompleteLev();
    static int LevelCount(AchievementType type);

    static inline std::vector<AchievementData> achievementDatas;
    static inline std::array<std::vector<int>, achieveTypeCount> achieveGrpByType;
    static inline std::vector<int> completeLev;
    static inline std::vector<AchievementType> achieveShowOrder;
};

}  // namespace game
