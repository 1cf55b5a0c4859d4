/*
 * Plays back a planned list of results one arrow at a time and books the rings, the arrows in hand
 * and the finish.
 */
#include "modes/challenge/AIPlayer.h"

#include "foundation/GameConfig.h"
#include "foundation/PublicFunction.h"
#include "modes/challenge/ChallengeDataManager.h"

namespace game {

int AIPlayer::ArrowsWonBy(int result) {
    if (result == kBullsEye) return GameConfig::addArrowWhenPerf;
    return result >= 9 ? GameConfig::addArrowWhenGood : 0;
}

void AIPlayer::InitData(int index) {
    id = index;
    playerName = fmt::format("Player {}", index + 1);
    aiChallengeData = {.surplusArrowCount = GameConfig::challengeArrowCount};
}

void AIPlayer::RefreshAiRoundData() {
    aiChallengeData.round = ChallengeDataManager::curIndex;
    aiChallengeData.curRoundArrows = 0;
}

int AIPlayer::CalOneShootResult() const {
    // `totalArrows` doubles as the position of the next result, so it must grow after this read.
    const int* result = ItemAt(arrowRst, aiChallengeData.totalArrows);
    return result ? *result : 0;
}

void AIPlayer::SimulateOneShoot() {
    ChallegeAIData& run = aiChallengeData;
    if (run.isFinish) return;
    const int result = CalOneShootResult();
    const int arrowsWon = ArrowsWonBy(result);
    // An arrow that wins nothing leaves the flag alone, so it then still describes the last one
    // that did.
    if (arrowsWon > 0) run.isCurArrowPerf = result == kBullsEye;
    run.curArrowRing = std::min(result, 10);
    run.totalRings += run.curArrowRing;
    // The shot itself costs one arrow: a result of 8 changes the stock by -1.
    run.surplusArrowCount += arrowsWon - 1;
    run.round = ChallengeDataManager::curIndex;
    ++run.curRoundArrows;
    ++run.totalArrows;
    run.isFinish = run.surplusArrowCount <= 0;
}

}  // namespace game
