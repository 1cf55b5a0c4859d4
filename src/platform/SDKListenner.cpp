/*
 * Adds up frame time only while the bridge waits, keeps the sum through pauses, and fires on the
 * first waiting update that finds it at the limit.
 */
#include "platform/SDKListenner.h"

#include "foundation/GameConfig.h"
#include "platform/GameSDKManager.h"

namespace game {

COMPONENT(SDKListenner, Component) {}

void SDKListenner::OnStart() {
    lstnTime = 0;
}

void SDKListenner::OnUpdate() {
    if (!GameConfig::isUseSDK || GameSDKManager::status != SDKStatus::waiting) return;
    if (lstnTime < GameConfig::waitingTimeForSDK) {
        lstnTime += Clock::FrameTime();
    } else {
        lstnTime = 0;
        GameSDKManager::status = SDKStatus::idle;
    }
}

}  // namespace game
