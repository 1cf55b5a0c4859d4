/*
 * Makes the simulated field shoot by way of the static flags kept with its data. While the player
 * is in, each request yields one arrow; afterwards a loop plays arrows and opens new rounds until
 * the game is over.
 */
#include "modes/challenge/AIManager.h"

#include "modes/challenge/AIChallegeDataManager.h"

namespace game {

using Field = AIChallegeDataManager;

COMPONENT(AIManager, Component) {
    HANDLERS(AiPlayGame);
}

void AIManager::OnStart() {
    Field::InitDataForNewRound();
}

void AIManager::BeginAiPlayRound() {
    Field::isRoundArrowCompelete = false;
    Run(AiPlayRound());
}

Routine AIManager::AiPlayRound() {
    co_await NextFrame{};
    Field::RefreshRoundArrowData();
}

void AIManager::ContinueAiPlay() {
    // Kept because the loop in AiPlayGame advances the shared round index; its last line puts this
    // value back.
    playersLastRound = ChallengeDataManager::curIndex;
    Run(ContinueAiRoundWhenGameOver());
}

Routine AIManager::ContinueAiRoundWhenGameOver() {
    co_await NextFrame{};
    AiPlayGame();
}

void AIManager::AiPlayGame() {
    while (!Field::isGameOver) {
        if (Field::isRoundCompelete) {
            ++ChallengeDataManager::curIndex;
            Field::InitDataForNewRound();
        } else if (Field::isRoundArrowCompelete) {
            Field::RefreshRoundArrowData();
        } else {
            return CallLater("AiPlayGame", 0.1f);
        }
    }
    ChallengeDataManager::curIndex = playersLastRound;
}

int AIManager::CalRank(int rings) const {
    return Field::GetRank(rings);
}

}  // namespace game
