/*
 * Keeps the challenge run, the player's saved records and the rank table in static state. The
 * round configuration has to be loaded first, because the run's maximum, its reward and the
 * last-round test come from it. The table is rebuilt from nothing at each update: the player's
 * rank comes in as a number and a callback names the field's player at a place, so the same code
 * serves a fresh run and a field in play.
 */
#include "modes/challenge/ChallengeDataManager.h"

#include "foundation/GameConfig.h"
#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stored.h"
#include "modes/challenge/AIChallegeDataManager.h"
#include "modes/challenge/AIManager.h"

namespace game {
namespace {

constexpr int kLastPlace = ChallengeDataManager::kFieldSize + 1;
constexpr int kTableRows = 10;
constexpr int kPodium = 3;
/// The field's players shown around one who is far from the podium.
constexpr int kNeighbours = 6;

}  // namespace

void ChallengeDataManager::InitChallengeData() {
    challengeDatas = JsonUtil::parseChallengeDatas("Conf/ChallengeData", "challengeDatas");
    ReadLocalChallengeRecord();
    fullArrowCounts = 0;
    for (const GameLevData& round : challengeDatas) fullArrowCounts += round.arrowCount;
    fullRings = 10 * fullArrowCounts;
}

void ChallengeDataManager::ReadLocalChallengeRecord() {
    historyRingsRecord = Stored::Count("ChallengeBestRings");
    historyOldRingsRecord = Stored::Count("ChallengeOldBestRings");
    historyRoundRecord = Stored::Count("ChallengeBestRound");
    historyRankRecord = Stored::Count("ChallengeBestRank");
    googleHistRank = Settings::GetInt("googleHistRank", -1);
}

void ChallengeDataManager::SaveChallengeBestRings(int rings) {
    Stored::Set("ChallengeBestRings", historyRingsRecord, rings);
}

void ChallengeDataManager::SaveGoogleOldRecord(int rings) {
    Stored::Set("ChallengeOldBestRings", historyOldRingsRecord, rings);
}

void ChallengeDataManager::SaveChallengeBestRound(int round) {
    Stored::Set("ChallengeBestRound", historyRoundRecord, round + 1);
}

void ChallengeDataManager::SaveChallengeBestRank(int bestRank) {
    Stored::Set("ChallengeBestRank", historyRankRecord, bestRank);
}

void ChallengeDataManager::SaveGoogleHistRank(int boardRank) {
    Stored::Set("googleHistRank", googleHistRank, boardRank);
}

const GameLevData* ChallengeDataManager::GetCurRoundData() {
    return ItemAt(challengeDatas, curIndex);
}

void ChallengeDataManager::ResetChallengeData() {
    totalArrowCounts = 0;
    curIndex = 0;
    surplusArrowCount = GameConfig::challengeArrowCount;
    curRings = 0;
    lastRank = kLastPlace;
    // Before the first arrow the field stands in the order of its ids.
    UpdateRank(kLastPlace, [](int place) { return place - 1; });
}

int ChallengeDataManager::BalanceReward() {
    // Halves go to the even neighbour.
    return static_cast<int>(std::lrint(challengeDatas.at(curIndex).degreeOfDifficulty * curRings * 0.5f));
}

void ChallengeDataManager::CheckBreakRecord() {
    // `curIndex` counts from 0 and the record from 1: ending in the round with index 2 beats a
    // record of 2.
    const bool isFurther = curIndex + 1 > historyRoundRecord;
    const bool isHigher = curRings > historyRingsRecord;
    if (isFurther) SaveChallengeBestRound(curIndex);
    if (isHigher) SaveChallengeBestRings(curRings);
    isNewRecord = isFurther || isHigher;
}

void ChallengeDataManager::UpdateRank(int playerRank, const IdByRank& idByRank) {
    rank = playerRank;
    curRankList.clear();
    // From rank 8 on, the neighbours start at place 4 or later, clear of the podium. Rank 7 would
    // start them at 9 - 6 = 3 and list third place twice.
    if (rank <= 7) {
        UpdateRankListWhenFirstSeven(idByRank);
    } else {
        UpdateRankListWhenMiddle(std::min(kLastPlace, rank + 2) - kNeighbours, idByRank);
    }
    // At rank 25 the neighbours are places 19 to 24, so AddRankRows never meets the player's place
    // and leaves nine rows; the player's row is added here.
    if (std::ssize(curRankList) < kTableRows) curRankList.push_back({kFieldSize, rank});
}

void ChallengeDataManager::UpdateRank(int rings, const AIManager& aiManager) {
    UpdateRank(aiManager.CalRank(rings), AIChallegeDataManager::GetIdByRank);
}

void ChallengeDataManager::UpdateRankListWhenFirstSeven(const IdByRank& idByRank) {
    AddRankRows(1, kTableRows - 1, idByRank);
}

void ChallengeDataManager::UpdateRankListWhenMiddle(int start, const IdByRank& idByRank) {
    AddRankRows(1, kPodium, idByRank);
    AddRankRows(start, start + kNeighbours - 1, idByRank);
}

// Places count the field without the player. At rank 3, places 1 and 2 keep their numbers, the
// player follows as 3, and place 3 is shown as 4.
void ChallengeDataManager::AddRankRows(int first, int last, const IdByRank& idByRank) {
    for (int place = first; place <= last; ++place) {
        if (place == rank) curRankList.push_back({kFieldSize, rank});
        curRankList.push_back({idByRank(place), place < rank ? place : place + 1});
    }
}

int ChallengeDataManager::CheckRewardGold(int newRank) {
    if (newRank <= 0 || (googleHistRank >= 0 && newRank >= googleHistRank)) return 0;
    int gold = 0;
    // A level gained is paid from the entry indexed by the level below it: going from 2 to 4 pays
    // entries 2 and 3.
    for (int level = GetPlayerLev(historyOldRingsRecord); level < GetPlayerLev(historyRingsRecord); ++level) {
        gold += GameConfig::challegeLevReward[level];
    }
    // Raising the rewarded best stops the same levels from being paid again. A call refused above
    // does not get here, so its gain stays payable.
    SaveGoogleOldRecord(historyRingsRecord);
    return gold;
}

int ChallengeDataManager::GetPlayerLev(int ring) {
    const auto& thresholds = GameConfig::challegeLevValue;
    // The thresholds must ascend. A total equal to a threshold has reached it, so the first
    // threshold itself gives level 2; the cap below keeps totals beyond the last one at the top
    // level.
    const auto reached = std::ranges::upper_bound(thresholds, ring) - thresholds.begin();
    return static_cast<int>(std::min(reached + 1, std::ssize(thresholds)));
}

}  // namespace game
