#pragma once

#include "foundation/Game.h"

namespace game {

/// The base of small pop-up forms, which are destroyed when they close.
class PopFormBase : public Component {
public:
    Ref<Button> btnConfirm;

    void ClickBtnAfterBuyConfirmBegin();
    void ClickBtnAfterBuyConfirmCancel();
    void ClickBtnAfterBuyConfirm();
    virtual void ClickBtnClose();
};

}  // namespace game
