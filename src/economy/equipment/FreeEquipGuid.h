#pragma once

#include "economy/equipment/EquipData.h"
#include "screens/UiHelpers.h"

namespace game {

/// The ways to the modes in which items are earned. Each opens the mode's selection screen.
namespace FreeEquipGuidFunction {

void GotoPlayTraining();
void GotoPlayChallenge();
void GotoPlayClassic();
void GotoPlayRush();
/// Does nothing unless exactly one mode counts towards `cond`.
void GotoPlayFor(EquipUnlockCond cond);

}  // namespace FreeEquipGuidFunction

/// The main menu's "btnEquipGuid" (ui/equip/GuideButton): points to the next item to earn, and hands out
/// those that wait to be collected.
class FreeEquipGuid : public Component {
public:
    Ref<Object> btnEquipShop;  ///< Has the badge "flagNewEquip".

    void RefreshBtnEquipGuid();
    void ClickBtnStartGame();

private:
    /// Null once every item of the guide is owned.
    static const EquipData* GetFirstGuidEquip();
    void RefreshPublicInfo(const EquipData& equip);
    Routine ReceiveEquip();
    void StartGame();

    ClickLock isStart;
};

}  // namespace game
