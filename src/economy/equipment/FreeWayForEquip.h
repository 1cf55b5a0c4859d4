#pragma once

#include "economy/equipment/EquipData.h"
#include "screens/UiHelpers.h"

// The pop-ups that tell how an item is earned by play, or that it has been.
namespace game {

class EquipShopUiManager;

/// An item that one mode leads to.
class FreeWayForEquip : public Component {
public:
    Ref<Button> btnPlayGame1;

    /// Shows the progress towards the item.
    void InitEquipInfo(int eqid, Ref<EquipShopUiManager> equipUi);
    /// Announces that the item is earned.
    void InitEquipInfoFinish(int eqid);
    virtual void ClickBtnPlay1();
    virtual void ClickBtnPlay2() {}
    void ClickBtnGotoShop();
    void ClickBtnClose();

protected:
    virtual void SetDiffrentInf(const EquipData& equip);
    virtual void SetFinishDiffrentInf(const EquipData& equip) { Describe(equip, true); }
    void Describe(const EquipData& equip, bool isComplete);
    /// Sounds a play button, and tells whether it may act.
    bool AcceptPlay();
    int EquipId() const { return equipId; }

    Ref<EquipShopUiManager> equipShopUi;

private:
    const EquipData& ShowEquip(int eqid, bool isFinished);

    int equipId = 0;
    ClickLock isPlay;
    bool isGoShop = false;
};

/// Training stages passed with three cups.
class TrainingCupForEquip : public FreeWayForEquip {};

/// Levels and sign-ins: there is no mode to play.
class FreeEventForEquip : public FreeWayForEquip {
    void SetDiffrentInf(const EquipData& equip) override { Describe(equip, false); }
};

/// Wins in either kind of match.
class FreeMultIForEquip : public FreeWayForEquip {
    void SetDiffrentInf(const EquipData& equip) override { Describe(equip, false); }
    void ClickBtnPlay1() override;
    void ClickBtnPlay2() override;
};

/// Videos watched. The shop hears how each one ended.
class FreeVideoForEquip : public FreeWayForEquip {
    void SetDiffrentInf(const EquipData& equip) override;
    void ClickBtnPlay1() override;
};

}  // namespace game
