/*
 * Derives the state of each kind of achievement from the player's statistics and a stored count of
 * levels received. init must run first, and in its order: the rows are grouped by kind before the
 * counts are loaded, because these are clamped to the size of the groups. Status is worked out
 * afresh on each call, and ReceiveProc moves a kind on by one level. init leaves the show order
 * empty, so ResetDailyShowOrder has to run before GetTypeInOrder.
 */
#include "economy/rewards/AchievementDataManager.h"

#include "economy/EconomyTables.h"
#include "foundation/GameDataManager.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"
#include "modes/mission/MissionDataManager.h"
#include "platform/UmengTrack.h"

namespace game {
namespace {

constexpr const char* kReceivedLevelsKey = "AchieveCompLevs";

// Entry i belongs to the kind numbered i + 1, so the order must follow the enum.
constexpr std::array<std::string_view, AchievementDataManager::achieveTypeCount> kAnalyticsLabels{
    "winGold_lev",     "passTrain_lev",    "playTimemode_lev", "playClssic_lev", "playLevup_lev",
    "passChallen_lev", "timemodeBest_lev", "winGame_lev",      "streak_lev",     "hitEye_lev",
};

// Kinds are numbered from 1 and the arrays from 0. A kind of 0 becomes -1, which at() rejects by
// throwing.
int IndexOfKind(AchievementType type) {
    return static_cast<int>(type) - 1;
}

AchievementType KindAt(int index) {
    return static_cast<AchievementType>(index + 1);
}

std::vector<AchievementType> KindsWith(AchieveStatus status) {
    std::vector<AchievementType> kinds;
    for (int i = 0; i < AchievementDataManager::achieveTypeCount; ++i) {
        if (AchievementDataManager::GetAchieveStatus(KindAt(i)) == status) kinds.push_back(KindAt(i));
    }
    return kinds;
}

}  // namespace

void AchievementDataManager::init() {
    LoadAchieveData();
    GrpDataByType();
    LoadCompleteLev();
    achieveShowOrder.clear();
}

void AchievementDataManager::LoadAchieveData() {
    achievementDatas = JsonUtil::ParseAchievementDatas();
}

void AchievementDataManager::GrpDataByType() {
    achieveGrpByType = {};
    // A level is just a place in its group, so the table must list the levels of a kind in
    // ascending order.
    for (const AchievementData& row : achievementDatas)
        achieveGrpByType.at(IndexOfKind(row.achiev)).push_back(row.id);
}

void AchievementDataManager::LoadCompleteLev() {
    completeLev = PrefsArrayStore::GetIntList(kReceivedLevelsKey);
    // Kinds missing from the store start at 0. The clamp then fits each count to the table: a
    // stored 7 becomes 5 if the kind has only five levels.
    completeLev.resize(achieveTypeCount);
    for (int i = 0; i < achieveTypeCount; ++i)
        completeLev[i] = std::clamp(completeLev[i], 0, LevelCount(KindAt(i)));
    PrefsArrayStore::SetIntList(kReceivedLevelsKey, completeLev);
}

int AchievementDataManager::LevelCount(AchievementType type) {
    return std::ssize(achieveGrpByType.at(IndexOfKind(type)));
}

const AchievementData& AchievementDataManager::GetAchieveData(AchievementType type, int lev) {
    // Levels and row ids both count from 1: level 3 is entry 2 of the group, and an id of 23 found
    // there means row 22. The ids must therefore follow the table's order without gaps.
    return achievementDatas.at(achieveGrpByType.at(IndexOfKind(type)).at(lev - 1) - 1);
}

const AchievementData& AchievementDataManager::GetCurLevData(AchievementType type) {
    // With 2 of 5 levels received this gives level 3, with all 5 received level 5. The kind must
    // have at least one row.
    return GetAchieveData(type, std::min(GetAchieveCompleteLev(type) + 1, LevelCount(type)));
}

int AchievementDataManager::GetAchieveCompleteLev(AchievementType type) {
    return completeLev.at(IndexOfKind(type));
}

int AchievementDataManager::GetAchievePercentData(AchievementType type) {
    using Player = GameDataManager;
    switch (type) {
        using enum AchievementType;
        case winTotalGold: return Player::winGold;
        // The level last unlocked is still to be passed: with level 8 unlocked, 7 count.
        case passTrainCount: return Player::GetUnlockTrainLev() - 1;
        case rushPlayCount: return Player::rushPlayCount;
        case classicPlayCount: return Player::classicPlayCount;
        case playerLev: return Player::lev;
        case passChallengeCount: return MissionDataManager::GetFinishChallengeCount();
        case bestScoreInRush: return Player::bestRushScore;
        // Two counters are joined here, and the sum stops at the limit instead of overflowing.
        case winGameCount: return SaturatingAdd(Player::classicWinCount, Player::rushWinCount);
        case steakWinCount: return Player::winSteakCount;
        case hitEyeCount: return Player::hitEyeCount;
        default: return 0;
    }
}

bool AchievementDataManager::IsPassAchieveLev(AchievementType type, int lev) {
    // Turns an unknown kind into false before GetAchieveData could throw. The level is not checked
    // and must exist.
    return ItemAt(achieveGrpByType, IndexOfKind(type)) &&
           GetAchievePercentData(type) >= GetAchieveData(type, lev).passdata;
}

AchieveStatus AchievementDataManager::GetAchieveStatus(AchievementType type) {
    const int received = GetAchieveCompleteLev(type);
    // Must be tested first, for past the last level there is no row received + 1 to compare with.
    if (received >= LevelCount(type)) return AchieveStatus::received;
    return IsPassAchieveLev(type, received + 1) ? AchieveStatus::completed : AchieveStatus::notComplete;
}

int AchievementDataManager::GetCanReceiveCount() {
    return std::ssize(KindsWith(AchieveStatus::completed));
}

// Raises the count without looking at the status, so call it once for each level that is
// completed. The label uses the new count: the first receipt of a kind reports level 1.
void AchievementDataManager::ReceiveProc(AchievementType type) {
    int* received = ItemAt(completeLev, IndexOfKind(type));
    if (!received) return Log::Error("ReceiveProc error for type:{}", static_cast<int>(type));
    ++*received;
    PrefsArrayStore::SetIntList(kReceivedLevelsKey, completeLev);
    UmengTrack::Track(UmengTrack::achievement, 0, GetAchieveTypeString(type, *received), "receive");
}

// One pass for each status; within a status the kinds keep their numerical order. The result is a
// snapshot that later receipts leave as it is.
void AchievementDataManager::ResetDailyShowOrder() {
    achieveShowOrder.clear();
    for (const auto status :
         {AchieveStatus::completed, AchieveStatus::notComplete, AchieveStatus::received}) {
        std::ranges::copy(KindsWith(status), std::back_inserter(achieveShowOrder));
    }
}

AchievementType AchievementDataManager::GetTypeInOrder(int index) {
    return achieveShowOrder.at(index);
}

std::string AchievementDataManager::GetAchieveTypeString(AchievementType type, int lev) {
    const std::string_view* label = ItemAt(kAnalyticsLabels, IndexOfKind(type));
    return label ? fmt::format("{}{}", *label, lev) : "none";
}

}  // namespace game
