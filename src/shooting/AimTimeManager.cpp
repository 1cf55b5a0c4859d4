/*
 * Counts the aiming time up to a cap and shows the rest on whichever widgets exist. Timing runs
 * only while isTiming is set from outside; reset clears it together with the count.
 */
#include "shooting/AimTimeManager.h"

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"

namespace game {

COMPONENT(AimTimeManager, Component) {
    FIELDS(txtAimTime, slider);
}

void AimTimeManager::reset() {
    duration = 0;
    isTiming = false;
    const GameMode mode = GameDataManager::gameMode;
    if (!slider || mode == GameMode::mission || mode == GameMode::course || mode == GameMode::drawPrize)
        return;
    slider->SetMax(GameConfig::maxAimTime);
    slider->SetValue(GameConfig::maxAimTime);
}

void AimTimeManager::OnUpdate() {
    const GameMode mode = GameDataManager::gameMode;
    if (mode == GameMode::train || mode == GameMode::drawPrize) return;
    // The cap keeps the time left from falling below zero.
    if (isTiming) duration = std::min(duration + Clock::FrameTime(), GameConfig::maxAimTime);

    const float left = GameConfig::maxAimTime - duration;
    if (slider) slider->SetValue(left);
    // Rounds to tenths: 3.14 becomes 31.4, then 31, and shows as 3.1.
    if (txtAimTime) txtAimTime->text = ToText(std::nearbyint(left * 10) / 10);
}

}  // namespace game
