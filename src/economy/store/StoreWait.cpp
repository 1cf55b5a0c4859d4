/*
 * Brings a shop's veil and buy buttons in line with the store's pending state.
 */
#include "economy/store/StoreWait.h"

#include "engine/ui/Button.h"
#include "platform/GameSDKManager.h"

namespace game {

void ShowStoreWait(bool& isShown, Object& veil, const Object& rows) {
    const bool isWaiting = GameSDKManager::IsPurchasePending();
    // Stores the new state and compares the old, so calls on every frame are cheap.
    if (std::exchange(isShown, isWaiting) == isWaiting) return;
    veil.SetActive(isWaiting);
    for (const Ref<Button>& button : rows.GetAll<Button>()) {
        if (button->object().name == "btnBuy") button->interactable = !isWaiting;
    }
}

}  // namespace game
