#pragma once

#include "economy/equipment/EquipData.h"
#include "foundation/Game.h"

namespace game {

/// Announces items earned by play, in a pop-up beside its object.
class EquipUnlockEvent : public Component {
public:
    /// Announces the oldest such item and takes it off the waiting list; false if there is none.
    bool CheckNewEquipUnlock(EquipUnlockCond cond);
    void PushUnlock(const EquipData& equip);
};

}  // namespace game
