/*
 * Fills a pop-up that sets the bow in use beside one that would do, and answers its two buttons.
 * SetSelectUi has to come before either click, since both act on the screen it stores. One button
 * leaves that screen's level entry for the shop; the other asks the screen to start its game after
 * all.
 */
#include "economy/equipment/PromptPropLimited.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "economy/equipment/EquipOffers.h"
#include "foundation/GameEventManager.h"
#include "foundation/MusicManager.h"
#include "hud/results/TrainFinishUi.h"
#include "screens/TranlevUiManager.h"
#include "screens/UIBaseManager.h"
#include "screens/arena/ClassicSleceUI.h"
#include "screens/mission/MissionUIManager.h"

namespace game {

COMPONENT(PromptPropLimited, PopFormBase) {
    HANDLERS(ClickBtnGoShop, ClickBtnPlay);
}

// The needed bow's id is kept as well as drawn, because ClickBtnGoShop sends it along with its
// event.
void PromptPropLimited::SetSelectUi(Ref<Component> ui, int equipId) {
    selectUi = ui;
    threshold = equipId;
    EquipDisplay::ShowIcon(ChildOf(this, "playerBow"), EquipDataManager::GetCurEquipData(EquipType::bow));
    EquipDisplay::ShowIcon(ChildOf(this, "neededBow"), EquipDataManager::GetEquipData(equipId));
}

void PromptPropLimited::SetPromptContent(int playerPower, int requiredPower) {
    SetText(this, "txtPlayerPower", fmt::format("{}%", playerPower));
    SetText(this, "txtNeedPower", fmt::format("{}%", requiredPower));
}

void PromptPropLimited::ClickBtnGoShop() {
    GameEventManager::NoticeTriggerEvent(GameEventType::ThresholdGuid, threshold);
    UIBaseManager::PopRemoveBorder();
    if (const auto map = selectUi->object().Get<TranlevUiManager>()) map->CloseEnterLevel();
    EquipOffers::GotoShop();
}

void PromptPropLimited::ClickBtnPlay() {
    // A click that fails to take the lock is dropped here, before it can close a pop-up or start a
    // game.
    if (!isPlay.Take(1.5f)) return;
    UIBaseManager::PopRemoveBorder();
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // The screen is known only as a Component, so its object is asked for each kind in turn; kinds
    // it lacks give null and are passed over.
    if (const auto map = selectUi->object().Get<TranlevUiManager>()) map->GoPlayGame();
    if (const auto arenas = selectUi->object().Get<ClassicSleceUI>()) arenas->MatchGame();
    if (const auto list = selectUi->object().Get<MissionUIManager>()) list->GotoGame();
    if (const auto result = selectUi->object().Get<TrainFinishUi>()) result->GotoGame();
}

}  // namespace game
