/*
 * Scales a pop-up's confirm button on press and cancel, and removes the form's border on either
 * confirm or close.
 */
#include "screens/PopFormBase.h"

#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(PopFormBase, Component) {
    FIELDS(btnConfirm);
    HANDLERS(ClickBtnAfterBuyConfirmBegin, ClickBtnAfterBuyConfirmCancel, ClickBtnAfterBuyConfirm,
             ClickBtnClose);
}

void PopFormBase::ClickBtnAfterBuyConfirmBegin() {
    UIBaseManager::MakeBtnScale(btnConfirm, true);
}

void PopFormBase::ClickBtnAfterBuyConfirmCancel() {
    UIBaseManager::MakeBtnScale(btnConfirm, false);
}

void PopFormBase::ClickBtnAfterBuyConfirm() {
    UIBaseManager::PopRemoveBorder();
}

// Virtual, unlike the other three handlers, so a derived form can change what closing does.
void PopFormBase::ClickBtnClose() {
    UIBaseManager::PopRemoveBorder();
}

}  // namespace game
