/*
 * Fills a pop-up with a chest's awards, or with a text in their place once the chest was received,
 * and scales the button as a press begins or is cancelled.
 */
#include "economy/rewards/ChestPreview.h"

#include "economy/rewards/Awards.h"
#include "economy/rewards/ChestDataManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(ChestPreview, Component) {
    FIELDS(btnOk);
    HANDLERS(ClickBtnOk, ClickBtnOkBegan, ClickBtnOkCancel);
}

void ChestPreview::SetPreview(const ChestData& chest) {
    // Ids count from 1, the bitmap from 0.
    const bool isReceived = ChestDataManager::GetChestReceiveBitMap(chest.id - 1);
    SetShown(this, "txtEmpty", isReceived);
    SetShown(this, "palAward", !isReceived);
    if (!isReceived) Awards::Show(this, chest.awtype, chest.award);
}

void ChestPreview::ClickBtnOk() {
    UIBaseManager::PopRemoveBorder();
}

void ChestPreview::ClickBtnOkBegan() {
    UIBaseManager::MakeBtnScale(btnOk, true);
}

void ChestPreview::ClickBtnOkCancel() {
    UIBaseManager::MakeBtnScale(btnOk, false);
}

}  // namespace game
