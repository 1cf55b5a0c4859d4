#include "hud/MatchPlayers.h"

#include "foundation/GameDataManager.h"
#include "platform/GameSDKManager.h"
#include "screens/CountryManager.h"
#include "screens/UIBaseManager.h"

namespace game::MatchPlayers {
namespace {

const GooglePlayScoreInfo* OwnEntry() {
    const GameSDKManager& bridge = *GameSDKManager::s_instance;
    return bridge.isGoogleLogin ? &bridge.selfGGPLB : nullptr;
}

/// A search can report success and still name nobody.
const GooglePlayScoreInfo* RivalEntry() {
    const GameSDKManager& bridge = *GameSDKManager::s_instance;
    const bool isKnown = bridge.isGoogleLogin && bridge.isFindOpponent && !bridge.GGPLBList.empty();
    return isKnown ? &bridge.GGPLBList.front() : nullptr;
}

void ShowPictures(Widget block, int countryIndex, const GooglePlayScoreInfo* entry, TextrueIndex cache,
                  Ref<Component> screen) {
    UIBaseManager::RefreshCountrySprite(countryIndex, ChildOf<Image>(block, "imgCountry"));
    if (entry) UIBaseManager::RefreshHeadImage(ChildOf<Image>(block, "imgHead"), cache, entry->headUri, screen);
}

}  // namespace

std::string OwnName() {
    return OwnEntry() ? OwnEntry()->name : GameDataManager::showUserId;
}

std::string RivalName() {
    return RivalEntry() ? RivalEntry()->name : GameDataManager::otherShowUserId;
}

void ShowOwnPictures(Widget block, Ref<Component> screen) {
    ShowPictures(block, CountryManager::selectIndex, OwnEntry(), TextrueIndex::selfHead, screen);
}

void ShowRivalPictures(Widget block, int countryIndex, Ref<Component> screen) {
    ShowPictures(block, countryIndex, RivalEntry(), TextrueIndex::oppentHead, screen);
}

}  // namespace game::MatchPlayers
