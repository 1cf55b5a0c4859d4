/*
 * Turns three game events into equipment screens: two handlers forward to the shop's UI object,
 * and the third builds a pop-up from the level table. Each handler ends its own event through
 * GameEventManager. The level-up handler does so before it knows whether there is anything to
 * recommend, so a level without a recommendation still uses up its event.
 */
#include "economy/equipment/EquipSubscribers.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipShopUiManager.h"
#include "economy/equipment/GiveGiftBorder.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(ShopGuidSubscriber, Component) {
    FIELDS(equipShopUi);
}

void ShopGuidSubscriber::DealWithEventWhenCheck() {
    equipShopUi->EquipShopGuidEvent();
    GameEventManager::OverEvent(GameEventType::ShopGuid);
}

COMPONENT(TresholdGuidSubscriber, Component) {
    FIELDS(equipShopUi);
}

void TresholdGuidSubscriber::DealWithEventWhenCheck() {
    equipShopUi->ThresholdGuidEvent();
    GameEventManager::OverEvent(GameEventType::ThresholdGuid);
}

COMPONENT(LevelUpSubscriber, Component) {
    FIELDS(cvsParent);
}

void LevelUpSubscriber::DealWithEventWhenCheck() {
    // The event has to carry a level by the time this runs, since value() takes it without a
    // check.
    const int noticedLevel = GameEventManager::GetEventCondData(GameEventType::levup).value();
    GameEventManager::OverEvent(GameEventType::levup);
    const LevPushData* push = EquipDataManager::GetEquipLevPushData(GameDataManager::lev);
    // The player may since have risen to a level that recommends nothing.
    if (!push) push = EquipDataManager::GetEquipLevPushData(noticedLevel);
    if (!push) return;

    const Ref<GiveGiftBorder> popup =
        UIBaseManager::PushNewBorder("btmGiveAway", cvsParent, BorderShowMode::scaleUp)
            ->Get<GiveGiftBorder>();
    // Must precede SetContent, which looks the item up by this id.
    popup->equipId = push->equipId;
    popup->SetContent();
    Run(MusicManager::PlaySoundWithEvent(0.5f, SoundEvent::unlock));
}

}  // namespace game
