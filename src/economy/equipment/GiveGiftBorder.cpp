/*
 * Recommends one item and offers two ways on: to the shop, or to a loan for one game in return for
 * watching a video. The opener sets equipId and then calls SetContent; the video's outcome comes
 * back through one of the two callbacks.
 */
#include "economy/equipment/GiveGiftBorder.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "economy/equipment/EquipOffers.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(GiveGiftBorder, PopFormBase) {
    FIELDS(btnTry);
    HANDLERS(ClickBtnGotoShop, ClickTryEquip);
}

void GiveGiftBorder::SetContent() {
    const EquipData& equip = EquipDataManager::GetEquipData(equipId);
    EquipDisplay::ShowIcon(this, equip);
    SetText(this, "txtEquipName", equip.name + " recommend");
    // The loan is offered only for milestone items, and only while a video is available.
    SetShown(btnTry, equip.isThreshold == 1 && GameSDKManager::s_instance->HasVideo());
}

void GiveGiftBorder::ClickBtnGotoShop() {
    EquipOffers::CloseForShop(equipId);
    EquipOffers::SkipOnWayBack(object(), "cvsTrainFinish", "cvsTrainSelect");
    EquipOffers::SkipOnWayBack(object(), "cvsClassicFinish", "cvsClassicSelect");
    EquipOffers::SkipOnWayBack(object(), "cvsRushFinish", "cvsRushSelect");
    EquipOffers::GotoShop();
}

void GiveGiftBorder::ClickTryEquip() {
    // Blocks a second request while one is running. Only the failure callback clears the flag, so
    // after a success this pop-up lends nothing more.
    if (!std::exchange(isTry, true))
        GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForTryUnlockEquip, this);
}

void GiveGiftBorder::TryUnlockEquipCallback() {
    const EquipData& equip = EquipDataManager::GetEquipData(equipId);
    EquipOffers::LendForOneGame(equip);
    EquipDisplay::ShowSuccess(object().Parent(), equip);
    SetShown(btnTry, false);
}

void GiveGiftBorder::ViewVideoFailedCallback() {
    UIBaseManager::PromptViewAdvFailed(btnTry);
    SetShown(btnTry, false);
    After(2, [this] { isTry = false; });
}

}  // namespace game
