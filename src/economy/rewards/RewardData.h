#pragma once

#include <string>
#include <vector>

#include "foundation/GameTypes.h"

// The records of the task, achievement, gift, sign-in and chest tables. `awtype` and `award` are always of
// one length, paired by position. A `desc` is a format for `DescManager::ParseDescString`.
namespace game {

enum class TaskType {
    completeTraining = 1,
    completeClassic,
    completeRush,
    shootAtRing,
    winGameTimes,
    hitEye,
    completeDaily,
};

enum class TaskStatus { notComplete = 1, completed, received };

struct DailyData {
    int id = 0;
    std::string desc;
    TaskType task{};
    int conddata = 0;  ///< For `shootAtRing`, the ring that counts.
    int passdata = 0;
    std::vector<AwardType> awtype;
    std::vector<int> award;
    bool hasChest = false;
};

enum class AchievementType {
    winTotalGold = 1,
    passTrainCount,
    rushPlayCount,
    classicPlayCount,
    playerLev,
    passChallengeCount,
    bestScoreInRush,
    winGameCount,
    steakWinCount,
    hitEyeCount,
};

enum class AchieveStatus { notComplete = 1, completed, received };

/// One level of an achievement.
struct AchievementData {
    int id = 0;
    std::string desc;
    AchievementType achiev{};
    int conddata = 0;
    int passdata = 0;
    std::vector<AwardType> awtype;
    std::vector<int> award;
    bool hasChest = true;
};

/// Level-up and win gifts are free; the other two are packs for sale.
enum class GiftType { gradeLev, starterRecharge, superStarterrRecharge, winGame };

/// The awards of the gifts numbered `min` to `max`.
struct GiftLevData {
    int min = 0;
    int max = 0;
    std::vector<AwardType> awtype;
    std::vector<int> award;
};

struct GiftData {
    int id = 0;
    GiftType type{};
    std::string desc;
    std::vector<GiftLevData> levDatas;
};

struct RechargeAwardData {
    std::vector<AwardType> awtype;
    std::vector<int> award;
    std::vector<int> awardId;  ///< The item of an equipment award.
};

/// What a gift pack holds.
struct RechargeGiftData {
    int id = 0;
    GiftType type{};
    std::string desc;
    std::string priceDesc;
    std::string imgPath;  ///< Under "rechargeGift/".
    std::vector<RechargeAwardData> awardDatas;
};

struct SignInData {
    int id = 0;
    AwardType awtype{};
    int award = 0;
};

struct ChestData {
    int id = 0;
    std::vector<AwardType> awtype;
    std::vector<int> award;
};

}  // namespace game
