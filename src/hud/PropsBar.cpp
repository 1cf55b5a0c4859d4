// The HUD's three prop buttons.
#include "economy/store/PropStore.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiBaseManager.h"
#include "platform/UmengTrack.h"
#include "screens/UIBaseManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameControl.h"
#include "shooting/targets/TargetMovement.h"

namespace game {

using enum GamePropType;

// Pairs a button with the controller's in-force flag and use counter. The slot refers to the
// controller's own fields, so what SpendProp writes through it changes the game. Any type but
// bullseye and nowind lands on btnBoomin.
GameUiBaseManager::PropSlot GameUiBaseManager::SlotOfProp(GamePropType type) {
    GameControl& control = *gameControl;
    if (type == bullseye) return {btnBullEye, control.isBullEye, control.bullEyeUsingCount};
    if (type == nowind) return {btnNoWind, control.isNoWind, control.nowindUsingCount};
    return {btnBoomin, control.isBoomin, control.boominUsingCount};
}

void GameUiBaseManager::InitPropPal() {
    if (!palGameProp) return;
    const GameLevData& level = *GameDataManager::GetGameLevData();
    // A level whose target counts as special gets no bullseye button, and one with a maxWind of 0
    // no wind button.
    SetShown(btnBullEye, !TargetMovement::IsSpecialTarget(level.bridleMoveType));
    SetShown(btnNoWind, level.maxWind != 0);
    SetShown(btnBoomin, true);
    for (const GamePropType type : {bullseye, nowind, roomin}) {
        SetShown(SlotOfProp(type).button, "imgEffecting", false);
        RefreshPropCount(type);
    }
}

void GameUiBaseManager::ShowPropPal() {
    if (!palGameProp) return;
    palGameProp->Show();
    RestoreBullEyeClick();
    RestoreNoWindClick();
    RestoreBoominClick();
}

void GameUiBaseManager::HidePropPal() {
    if (palGameProp) palGameProp->Hide();
}

void GameUiBaseManager::RestoreProp(GamePropType type) {
    const PropSlot slot = SlotOfProp(type);
    // CheckAddBullEye can grant bullseye one use more: with a prop limit of 1 the sum is 2, so the
    // button comes back after the first use and is hidden after the second.
    const int limit =
        GameDataManager::GetPropLimit(type) + (type == bullseye && gameControl->CheckAddBullEye());
    if (slot.useCount >= limit) return SetShown(slot.button, false);
    slot.button->interactable = true;
    SetShown(slot.button, "imgEffecting", false);
}

void GameUiBaseManager::RefreshPropCount(GamePropType type) {
    // SlotOfProp would take any other type for roomin, and that prop's count would end up on
    // btnBoomin.
    if (type < bullseye || type > roomin) return;
    SetText(SlotOfProp(type).button, "btmCount/txtCount", GameDataManager::GetPropCount(type));
}

void GameUiBaseManager::HoldProp(Ref<Button> button, bool isHeld) {
    isHeld ? ClickBtnBegan() : ClickBtnCancel();
    SetShown(button, "btmProm", isHeld);
}

void GameUiBaseManager::ClickBtnBulleye() {
    SetShown(btnBullEye, "btmProm", false);
    if (SpendProp(bullseye)) HoldTarget(true);
}

void GameUiBaseManager::ClickBtnNoWind() {
    if (SpendProp(nowind)) environmentManager->SetNoWind();
}

void GameUiBaseManager::ClickBtnBoomIn() {
    SpendProp(roomin);
}

// Returns true only when a prop was really spent, and the callers apply its effect on that alone.
// One still in force isn't charged again; when the stock can't cover it, the shop opens instead.
bool GameUiBaseManager::SpendProp(GamePropType type) {
    isGameUiClick = false;
    const PropSlot slot = SlotOfProp(type);
    if (slot.isInForce) return false;
    MusicManager::PlaySoundWithEvent(SoundEvent::excting);
    if (!GameDataManager::ChangeProp(type, -1)) {
        ShowPropStroeBorder(type);
        return false;
    }
    slot.isInForce = true;
    ++slot.useCount;
    slot.button->interactable = false;
    SetShown(slot.button, "imgEffecting", true);
    RefreshPropCount(type);
    UmengTrack::SendUsePropToUmeng(type);
    return true;
}

void GameUiBaseManager::ShowPropStroeBorder(GamePropType type) {
    // The border has to be up before HoldWhileShopping starts, as that routine ends as soon as it
    // counts none.
    UIBaseManager::PushBorder("palPropBuy", BorderShowMode::scaleUp);
    palPropBuy->Get<PropStore>()->init(type, gameControl);
    Run(HoldWhileShopping());
}

void GameUiBaseManager::HidePropStroeBorder() {
    UIBaseManager::PopBorder();
}

/// Pop-ups do not swallow touches, so without this a tap on a shop would loose an arrow behind it.
Routine GameUiBaseManager::HoldWhileShopping() {
    while (UIBaseManager::GetBorderCount() > 0) {
        // Set anew each frame because SpendProp, for one, clears the flag. Any open border counts,
        // so a second one on top prolongs the hold.
        isGameUiClick = true;
        co_await NextFrame{};
    }
    isGameUiClick = false;
}

}  // namespace game
