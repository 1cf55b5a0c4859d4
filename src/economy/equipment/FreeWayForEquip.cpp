/*
 * Fills in and runs the pop-ups for items earned by play, in two forms: progress towards an item,
 * opened with the shop's UI object, or the news that it is earned, opened without it. Both go
 * through ShowEquip, which stores the id that the buttons later use, so one of the two Init
 * methods has to run before a click. Derived kinds replace the description step and the play
 * buttons, and share the click lock of the base.
 */
#include "economy/equipment/FreeWayForEquip.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "economy/equipment/EquipOffers.h"
#include "economy/equipment/EquipShopUiManager.h"
#include "economy/equipment/FreeEquipGuid.h"
#include "foundation/MusicManager.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

std::string Abbreviated(int count) {
    // Whole thousands only, with the rest cut off: 9999 stays "9999", 10000 becomes "10k" and
    // 12900 becomes "12k".
    return count >= 10000 ? fmt::format("{}k", count / 1000) : ToText(count);
}

}  // namespace

COMPONENT(FreeWayForEquip, Component) {
    FIELDS(btnPlayGame1);
    HANDLERS(ClickBtnPlay1, ClickBtnPlay2, ClickBtnGotoShop, ClickBtnClose);
}
COMPONENT(TrainingCupForEquip, FreeWayForEquip) {}
COMPONENT(FreeEventForEquip, FreeWayForEquip) {}
COMPONENT(FreeMultIForEquip, FreeWayForEquip) {}
COMPONENT(FreeVideoForEquip, FreeWayForEquip) {}

void FreeWayForEquip::InitEquipInfo(int eqid, Ref<EquipShopUiManager> equipUi) {
    equipShopUi = equipUi;
    const EquipData& equip = ShowEquip(eqid, false);
    SetText(this, "txtPercent", EquipDataManager::GetUnlockPercent(equip.unlockCond));
    SetText(this, "txtTarget", " / " + Abbreviated(equip.requied));
    SetDiffrentInf(equip);
}

void FreeWayForEquip::InitEquipInfoFinish(int eqid) {
    SetFinishDiffrentInf(ShowEquip(eqid, true));
}

const EquipData& FreeWayForEquip::ShowEquip(int eqid, bool isFinished) {
    equipId = eqid;
    const EquipData& equip = EquipDataManager::GetEquipData(eqid);
    SetText(this, "txtName", equip.name);
    EquipDisplay::ShowIcon(this, equip);
    SetShown(this, "finish", isFinished);
    SetShown(this, "percent", !isFinished);
    return equip;
}

void FreeWayForEquip::Describe(const EquipData& equip, bool isComplete) {
    SetText(this, "txtDesc", EquipDataManager::GetDescForUnlock(equip, isComplete));
}

void FreeWayForEquip::SetDiffrentInf(const EquipData& equip) {
    Describe(equip, false);
    SetText(btnPlayGame1, "Text", EquipDataManager::GetUnlockPlayDesc(equip.unlockCond));
}

bool FreeWayForEquip::AcceptPlay() {
    // The click sounds even when the lock then turns it down.
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    return isPlay.Take(0.5f);
}

void FreeWayForEquip::ClickBtnPlay1() {
    if (!AcceptPlay()) return;
    UIBaseManager::PopRemoveBorder();
    FreeEquipGuidFunction::GotoPlayFor(EquipDataManager::GetEquipData(equipId).unlockCond);
}

void FreeWayForEquip::ClickBtnGotoShop() {
    // The flag is never reset, so only the first click leads to the shop.
    if (std::exchange(isGoShop, true)) return;
    EquipOffers::CloseForShop(equipId);
    EquipOffers::SkipOnWayBack(object(), "cvsTrainFinish", "cvsTrainSelect");
    EquipOffers::GotoShop();
}

void FreeWayForEquip::ClickBtnClose() {
    UIBaseManager::PopRemoveBorder();
}

void FreeMultIForEquip::ClickBtnPlay1() {
    // Both play buttons take the same lock, so pressing one right after the other starts a single
    // mode.
    if (!AcceptPlay()) return;
    UIBaseManager::PopRemoveBorder();
    FreeEquipGuidFunction::GotoPlayClassic();
}

void FreeMultIForEquip::ClickBtnPlay2() {
    if (!AcceptPlay()) return;
    UIBaseManager::PopRemoveBorder();
    FreeEquipGuidFunction::GotoPlayRush();
}

void FreeVideoForEquip::SetDiffrentInf(const EquipData& equip) {
    Describe(equip, false);
    // Without a video to show, the play button is hidden rather than left to fail.
    SetShown(btnPlayGame1, GameSDKManager::s_instance->HasVideo());
}

void FreeVideoForEquip::ClickBtnPlay1() {
    if (!AcceptPlay()) return;
    // The callback captures nothing, so it does not depend on this pop-up still existing when it
    // runs.
    After(2, [] {
        // The player may have moved on to one of the screen's own panels, which must not be destroyed.
        const BorderInfo* top = UIBaseManager::GetCurBorderInfo();
        if (top && top->isRemoveWhenExit) UIBaseManager::PopRemoveBorder();
    });
    // Null when the pop-up was opened by InitEquipInfoFinish, which sets no shop.
    if (equipShopUi) equipShopUi->AskForVideoForItem(EquipId());
}

}  // namespace game
