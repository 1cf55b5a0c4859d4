#pragma once

#include <string>

#include "foundation/Game.h"

namespace game {

/// The bar along the bottom of a screen (ui/BottomBar): the way to the shop, the rewards and the settings.
class BottomManager : public Component {
public:
    Ref<Button> btnRecharge, btnOffline, btnGiftBox, btnPerson;  ///< Each may be absent.
    Ref<Object> palMask;
    Ref<Button> btnMusicInSet, btnSoundInSet;
    /// The maker's page on the social network; with none, nothing opens.
    std::string pageAddress;

    void OnShown() override { InitUi(); }
    void InitUi();

    /// The badges that count the gift boxes, and the tasks and achievements, waiting to be collected.
    void RefreshGiftData();
    void RefreshReceiveData();

    /// Gives a switch its on or off look.
    static void SetBtnMask(Ref<Button> button, bool isOn);

    void ClickBtnEquipShop();
    void ClickGiftBoxEnd();
    void ClickBtnPersonEnd();
    void ClickBackBtn();
    void ClickBtnSetting();
    void ClickCloseSetting();
    void ClickBtnSoundInSet();
    void ClickBtnMusicInSet();
    void ClickBtnFaceBook();

    void ClickBtnRechageBegan();
    void ClickBtnRechageCancel();
    void ClickBtnGiftBoxBegan();
    void ClickGiftBoxCancel();
    void ClickBtnPersonBegan();
    void ClickBtnPersonCancel();
    void ClickBtnOfflineBegan();
    void ClickOfflineCancel();
};

}  // namespace game
