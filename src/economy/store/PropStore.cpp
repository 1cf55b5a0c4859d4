/*
 * Sells one or five of a prop for diamonds during a game. init must run before a purchase, as it
 * supplies the kind, the prices and the HUD's owner. Buy charges first, and only a successful
 * charge adds the props, refreshes the HUD and closes the store.
 */
#include "economy/store/PropStore.h"

#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiBaseManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameControl.h"

namespace game {

COMPONENT(PropStore, Component) {
    FIELDS(btnBuyOne, btnBuyFive);
    HANDLERS(ClickBtnBuyOne, ClickBtnBuyFive, ClickBtnClose);
}

void PropStore::init(GamePropType propType, Ref<GameControl> control) {
    // The lock from the last purchase may still be running when the store is opened again soon
    // after.
    isBuy.Release();
    gameControl = control;
    type = propType;
    UIBaseManager::RefreshGamePropImage(type, ChildOf<Image>(this, "btmProp/imgName"));
    SetText(this, "btmPropInfo/txtDesc", UIBaseManager::GetGamePropDesc(type));
    SetText(btnBuyOne, "btmPrice/Text", GameDataManager::GetPropPrice(type));
    SetText(btnBuyFive, "btmPrice/Text", 5 * GameDataManager::GetPropPrice(type));
}

void PropStore::ClickBtnClose() {
    gameControl->GetGameUi()->HidePropStroeBorder();
}

void PropStore::Buy(int count) {
    if (!isBuy.Take(1.5f)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    const Ref<GameUiBaseManager> hud = gameControl->GetGameUi();
    // Five at a price of 20 asks for a change of -100. If that is refused, no prop is given and
    // the diamond shop opens instead.
    if (!GameDataManager::ChangeDiamond(-count * GameDataManager::GetPropPrice(type)))
        return hud->topUi->ClickDiamondShop();

    Run(MusicManager::PlaySoundWithEvent(0.1f, SoundEvent::sale));
    GameDataManager::ChangeProp(type, count);
    hud->RefreshPropCount(type);
    hud->HidePropStroeBorder();
    UmengTrack::SendBuyPropToUmeng(type, count);
}

}  // namespace game
