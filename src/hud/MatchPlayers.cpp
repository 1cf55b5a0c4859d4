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
    if (const Ref<Object> flag = block->FindBelow("imgCountry"))
        UIBaseManager::RefreshCountrySprite(countryIndex, flag->Get<Image>());
    const Ref<Image> head = ChildOf<Image>(block, "imgHead");
    // Set here, since a layout cannot know which of its two blocks will be the player's.
    head->sprite = UiSprite(cache == TextrueIndex::selfHead ? "icons/head-1" : "icons/head-2");
    if (entry) UIBaseManager::RefreshHeadImage(head, cache, entry->headUri, screen);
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
