/*
 * Loads the rush arenas once, finds the current one by curLevel, and keeps the scores of both
 * sides in static fields.
 */
#include "modes/rush/RushDataManager.h"

#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stored.h"
#include "modes/rush/RushDentargMatch.h"

namespace game {

void RushDataManager::LoadLocalData() {
    lastGameLev = Settings::GetInt("LastRushGameLev", 1);
}

void RushDataManager::LoadRushData() {
    if (isRushDataLoaded) return;
    rushDatas = JsonUtil::parseRushSoloDatas();
    // Must follow the line above: RushDentargMatch rates its rivals against rushDatas, and an
    // empty table would leave none rated.
    RushDentargMatch::GetInstance().InitData();
    isRushDataLoaded = true;
}

RushData* RushDataManager::GetRushData(int id) {
    return RowById(rushDatas, id);
}

RushData* RushDataManager::GetCurRushData() {
    return GetRushData(curLevel);
}

void RushDataManager::GeneneralPlayOrder() {
    // Needs a loaded table with a row for curLevel, since the pointer is used directly.
    GetCurRushData()->self = 1;
}

void RushDataManager::SetLastGameLev() {
    Stored::Set("LastRushGameLev", lastGameLev, curLevel);
}

void RushDataManager::InitRushData() {
    gameResult = GameResult::fail;
    selfScore = 0;
    otherScore = 0;
    rushLastTime = 0;
}

void RushDataManager::RecordScore(bool isSelf, int score) {
    (isSelf ? selfScore : otherScore) += score;
}

}  // namespace game
