/*
 * Sets the score's starting value and shows it: a challenge goes on from ChallengeDataManager's
 * curRings, other modes begin at 0.
 */
#include "hud/RingsManager.h"

#include "foundation/GameDataManager.h"
#include "modes/challenge/ChallengeDataManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {

COMPONENT(RingsManager, Component) {
    FIELDS(text, txtTargetScore);
}

void RingsManager::OnCreated() {
    totalScore = curRing = 0;
}

void RingsManager::OnStart() {
    curRing = 0;
    totalScore = GameDataManager::gameMode == GameMode::challenge ? ChallengeDataManager::curRings : 0;
    RefreshUi();
}

void RingsManager::RefreshUi() {
    text->text = ToText(totalScore);
    // Returns before txtTargetScore is touched, since only training has one.
    if (GameDataManager::gameMode != GameMode::train) return;
    txtTargetScore->text = fmt::format("/{}", GameLevTargetManager::GetTargetConf(2).passData);
}

}  // namespace game
