/*
 * Sets the arrow count when the level starts and writes it to the HUD. The count is a public
 * field, so code that changes it must call RefreshArrowCount for the text to follow.
 */
#include "shooting/ArrowCountManager.h"

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "modes/challenge/ChallengeDataManager.h"

namespace game {
namespace {

bool IsChallenge() {
    return GameDataManager::gameMode == GameMode::challenge;
}

}  // namespace

COMPONENT(ArrowCountManager, Component) {
    FIELDS(text, txtRoundArrowCount);
}

void ArrowCountManager::OnStart() {
    const GameLevData* level = GameDataManager::GetGameLevData();
    if (!level) return;
    arrowCount = level->arrowCount;
    if (IsChallenge()) {
        // Only the first round, index 0, gets the configured supply; later rounds go on with the
        // arrows carried in surplusArrowCount.
        arrowCount = ChallengeDataManager::curIndex == 0 ? GameConfig::challengeArrowCount
                                                         : ChallengeDataManager::surplusArrowCount;
        // The index counts from 0, so index 2 shows as "round 3".
        curRoundArrowCount = ChallengeDataManager::curIndex + 1;
    }
    RefreshRoundArrowCount();
    RefreshArrowCount();
}

void ArrowCountManager::RefreshArrowCount() {
    const GameLevData* level = GameDataManager::GetGameLevData();
    if (!level) return;
    // A challenge shows the bare count; other modes show it against the level's total, such as
    // "3/10".
    text->text = IsChallenge() ? ToText(arrowCount) : fmt::format("{}/{}", arrowCount, level->arrowCount);
}

void ArrowCountManager::RefreshRoundArrowCount() {
    if (IsChallenge()) txtRoundArrowCount->text = fmt::format("round {}", curRoundArrowCount);
}

}  // namespace game
