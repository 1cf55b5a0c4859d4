#include "hud/MatchPlayers.h"

#include "foundation/GameDataManager.h"
#include "modes/GameDentargBase.h"
#include "platform/GameSDKManager.h"
#include "screens/CountryManager.h"
#include "screens/UIBaseManager.h"

namespace game::MatchPlayers {
namespace {

/// What the game service knows of that shooter, if anything.
const GooglePlayScoreInfo* EntryOf(bool isSelf) {
    const GameSDKManager& bridge = *GameSDKManager::s_instance;
    if (!bridge.isGoogleLogin) return nullptr;
    if (isSelf) return &bridge.selfGGPLB;
    // A search can report success and still name nobody.
    return bridge.isFindOpponent && !bridge.GGPLBList.empty() ? &bridge.GGPLBList.front() : nullptr;
}

}  // namespace

std::string Name(bool isSelf) {
    if (const GooglePlayScoreInfo* entry = EntryOf(isSelf)) return entry->name;
    return isSelf ? GameDataManager::showUserId : GameDataManager::otherShowUserId;
}

void ShowPictures(Widget block, bool isSelf, const GameDentargBase& rival, Ref<Component> screen) {
    if (const Ref<Object> flag = block->FindBelow("imgCountry")) {
        UIBaseManager::RefreshCountrySprite(isSelf ? CountryManager::selectIndex : rival.countryIndex,
                                            flag->Get<Image>());
    }
    const Ref<Image> head = ChildOf<Image>(block, "imgHead");
    // Set here, since a layout cannot know which of its two blocks will be the player's.
    head->sprite = UiSprite(isSelf ? "icons/head-1" : "icons/head-2");
    if (const GooglePlayScoreInfo* entry = EntryOf(isSelf)) {
        UIBaseManager::RefreshHeadImage(head, isSelf ? TextrueIndex::selfHead : TextrueIndex::oppentHead,
                                        entry->headUri, screen);
    }
}

}  // namespace game::MatchPlayers
