/*
 * Announces earned items one per call: it takes the first waiting item with the given condition,
 * opens the pop-up meant for that condition and drops the item from the saved waiting list.
 */
#include "economy/equipment/EquipUnlockEvent.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/FreeWayForEquip.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(EquipUnlockEvent, Component) {}

bool EquipUnlockEvent::CheckNewEquipUnlock(EquipUnlockCond cond) {
    for (int i = 0; i < EquipDataManager::GetNewUnlockEquipsCount(); ++i) {
        const EquipData& equip = EquipDataManager::GetNewUnlockEquip(i);
        if (equip.unlockCond != cond) continue;
        PushUnlock(equip);
        EquipDataManager::RemoveNewUnlockEquips(equip.id);
        // The search stops after one removal, which shifts the indices behind it; further matches
        // wait for the next call.
        return true;
    }
    return false;
}

void EquipUnlockEvent::PushUnlock(const EquipData& equip) {
    const std::string name = EquipDataManager::GetFreeUnlockBorderName(equip.unlockCond);
    if (name.empty()) return;
    const Ref<Object> popup = UIBaseManager::PushNewBorder(name, object().Parent(), BorderShowMode::scaleUp);
    popup->Get<FreeWayForEquip>()->InitEquipInfoFinish(equip.id);
}

}  // namespace game
