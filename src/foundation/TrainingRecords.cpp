/*
 * Fills the training levels, stars and records from a configuration table and the stored settings,
 * then serves and updates them by level number from 1. LoadTrainData must run first: until it has
 * sized the lists, lookups give 0 or null, and the star and record setters do nothing. The setters
 * write a variable and its settings key together.
 */
#include "foundation/GameDataManager.h"
#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stored.h"

// The training levels and records of `GameDataManager`.
namespace game {
namespace {

constexpr int kMaxStars = 3;
/// A save that has passed this level without unlocking the next is moved on when it is loaded.
constexpr int kBridgedLevel = 151;

// Saves hold these keys with the leading space, and count the levels from 0.
std::string StarKey(int level) {
    // Level 1 is stored under " TrainStar0".
    return " TrainStar" + ToText(level - 1);
}

std::string RecordKey(int level) {
    return " TrainHistRec" + ToText(level - 1);
}

int ValueOf(const std::vector<int>& byLevel, int level) {
    const int* value = RowById(byLevel, level);
    return value ? *value : 0;
}

}  // namespace

void GameDataManager::LoadTrainData() {
    trainLevDatas = JsonUtil::parseMissionDatas("Conf/TrainLevData", "trainLevData");
    totalTrainLevel = static_cast<int>(trainLevDatas.size());
    TrainHistoryRecord.clear();
    TrainStar.clear();
    for (int level = 1; level <= totalTrainLevel; ++level) {
        TrainHistoryRecord.push_back(Settings::GetInt(RecordKey(level)));
        // A stored 7 becomes 3 and a stored -2 becomes 0, so the list starts out with 0 to 3 stars
        // per level.
        TrainStar.push_back(std::min(Stored::Count(StarKey(level)), kMaxStars));
    }
    ReadLocalTrainData();
    // Needs the stars loaded above. A save at 151 with a star there goes on to 152, but only in
    // the variable; the stored number stays until SetUnlockTrainLev writes it.
    if (unlockTrainLevel == kBridgedLevel && GetTrainStar(kBridgedLevel) > 0) ++unlockTrainLevel;
}

void GameDataManager::ReadLocalTrainData() {
    // Level 1 is open even if the save holds 0 or less.
    unlockTrainLevel = std::max(1, Settings::GetInt("UnlockTrainLev"));
}

const GameLevData* GameDataManager::GetTrainLevData(int id) {
    const GameLevData* level = RowById(trainLevDatas, id);
    if (!level) Log::Error("GetTrainLevData failed, level={}", id);
    return level;
}

int GameDataManager::GetTrainStar(int level) {
    return ValueOf(TrainStar, level);
}

void GameDataManager::SetTrainStar(int level, int value) {
    if (int* stars = RowById(TrainStar, level)) Stored::Set(StarKey(level), *stars, value);
}

int GameDataManager::GetTrainHisRcd(int level) {
    return ValueOf(TrainHistoryRecord, level);
}

void GameDataManager::SetTrainHisRcd(int level, int value) {
    if (int* record = RowById(TrainHistoryRecord, level)) Stored::Set(RecordKey(level), *record, value);
}

void GameDataManager::SetUnlockTrainLev(int value) {
    Stored::Set("UnlockTrainLev", unlockTrainLevel, value);
}

void GameDataManager::SetNewTrainingFlag(bool value) {
    Stored::Set("isNewTraining", isNewTraining, value);
}

int GameDataManager::GetPerfectCount() {
    if (TrainStar.empty()) return 0;
    return static_cast<int>(std::count(TrainStar.begin(), TrainStar.end() - 1, kMaxStars));
}

// Takes the levels before the newest unlocked one as passed: with 5 unlocked, the count is 5 if
// level 5 has a star and 4 if not.
int GameDataManager::GetPassTrainingCount() {
    return GetTrainStar(unlockTrainLevel) > 0 ? unlockTrainLevel : unlockTrainLevel - 1;
}

}  // namespace game
