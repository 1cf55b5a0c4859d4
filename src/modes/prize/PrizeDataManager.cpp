/*
 * Holds the prize draw's level table, its saved counters and the prizes won in the current game,
 * all as static state. InitPrizeData loads the table and counters and has to run before
 * ResetPrizeGameData, which counts the new game, picks its row and empties the prize list.
 */
#include "modes/prize/PrizeDataManager.h"

#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stored.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

/// A player's first games take the table's first rows in order.
constexpr int kGamesInOrder = 4;

}  // namespace

void PrizeDataManager::InitPrizeData() {
    prizeDatas = JsonUtil::parseMissionDatas("Conf/PrizeLevData", "prizeLevData");
    drawPrizeCount = Stored::Count("DrawPrizeCount");
    winPrizeCount = Stored::Count("winPrizeCount");
    prizesThisGame.clear();
}

void PrizeDataManager::ResetPrizeGameData() {
    AddPrizeCount();
    // The game has been counted already, so game 1 takes row 0 and game 4 row 3; from game 5 on
    // the row is random.
    curIndex = drawPrizeCount <= kGamesInOrder ? drawPrizeCount - 1 : Random::Range(0, GetPrizeDataCount());
    GameLevTargetManager::ResetTargetData();
    prizesThisGame.clear();
}

const GameLevData* PrizeDataManager::GetCurLevData() {
    return ItemAt(prizeDatas, curIndex);
}

const PrizeInfo* PrizeDataManager::GetPrize(int index) {
    return ItemAt(prizesThisGame, index);
}

const PrizeInfo* PrizeDataManager::GetEquipPrize() {
    const auto prize = std::ranges::find(prizesThisGame, AwardType::equip, &PrizeInfo::awardType);
    return prize == prizesThisGame.end() ? nullptr : &*prize;
}

PrizeInfo& PrizeDataManager::AddNewPrize(PrizeInfo prize) {
    return prizesThisGame.emplace_back(prize);
}

void PrizeDataManager::AddPrizeCount() {
    // Saturating keeps a full counter from wrapping to a negative number, which would pass for an
    // early game.
    Stored::Set("DrawPrizeCount", drawPrizeCount, SaturatingAdd(drawPrizeCount, 1));
}

void PrizeDataManager::AddWinCount() {
    Stored::Set("winPrizeCount", winPrizeCount, SaturatingAdd(winPrizeCount, 1));
}

}  // namespace game
