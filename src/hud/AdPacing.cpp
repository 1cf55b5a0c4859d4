#include "hud/AdPacing.h"

#include "foundation/GameDataManager.h"

namespace game::AdPacing {

bool AllowsInterstitial(int firstLevel) {
    constexpr int kQuietLevel = 9;  // It ends with the request for a rating.
    const bool isAllowed =
        GameDataManager::GetUnlockTrainLev() >= firstLevel && GameDataManager::curTrainLevel != kQuietLevel;
    if (!isAllowed) Log::Warning("not showInterstitial");
    return isAllowed;
}

}  // namespace game::AdPacing
