/*
 * Passes each button straight on to the bridge and keeps no state; none of these three handlers
 * hides the pop-up, which only the close button does.
 */
#include "screens/ranking/GoogleDialog.h"

#include "platform/GameSDKManager.h"

namespace game {

COMPONENT(GoogleDialog, Component) {
    HANDLERS(LikeBtnCallback, ShareBtnCallback, RankBtnCallback, CloseBtnCallback);
}

void GoogleDialog::LikeBtnCallback() {
    GameSDKManager::s_instance->GoogleLike();
}

void GoogleDialog::ShareBtnCallback() {
    GameSDKManager::s_instance->GoogleShare();
}

void GoogleDialog::RankBtnCallback() {
    GameSDKManager::s_instance->ShowGoogleLB(0);
}

}  // namespace game
