#pragma once

#include "screens/PopFormBase.h"
#include "screens/UiHelpers.h"

namespace game {

/// "btmGiveAway": recommends an item at a new level. Despite the name it gives nothing but a trial, for a
/// video.
class GiveGiftBorder : public PopFormBase {
public:
    int equipId = -1;
    Ref<Button> btnTry;

    void SetContent();
    void ClickBtnGotoShop();
    void ClickTryEquip();
    void TryUnlockEquipCallback();
    void ViewVideoFailedCallback();

private:
    bool isTry = false;
};

}  // namespace game
