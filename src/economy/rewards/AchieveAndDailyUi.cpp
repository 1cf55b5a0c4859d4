/*
 * Shows one of two tabs at a time and remembers which in uiId. Each opening starts on the daily
 * tab, whatever was open before. The tab that is left, by a switch or by hiding the screen, has
 * its contents cleared.
 */
#include "economy/rewards/AchieveAndDailyUi.h"

#include "economy/rewards/AchieveUi.h"
#include "economy/rewards/DailyUi.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(AchieveAndDailyUi, Component) {
    FIELDS(achieveUi, dailyUi, btnAchieve, btnDaily, palMask);
    HANDLERS(ClickBtnDaily, ClickBtnAchieve);
}

void AchieveAndDailyUi::InitUi() {
    UIBaseManager::UiInit();
    uiId = Tab::daily;
    GameSDKManager::s_instance->HideBanner();
    ShowBtnSelect();
    ReloadUi();
    // ReloadUi reloads the open tab alone, so the counts of both are brought up to date here.
    dailyUi->RefreshCanReceiveCountCount();
    achieveUi->RefreshCanReceiveCountCount();
}

void AchieveAndDailyUi::OnUpdate() {
    if (!Input::BackPressed()) return;
    palMask->Hide();
    UIBaseManager::EspaseProc();
}

void AchieveAndDailyUi::OnHidden() {
    ClearItemCount();
    UIBaseManager::OnDisableProc();
}

void AchieveAndDailyUi::SwitchTo(Tab tab) {
    // A click on the open tab must not clear and rebuild its cards.
    if (tab == uiId) return;
    // Goes by uiId, so it has to run before the change to reach the tab being left.
    ClearItemCount();
    uiId = tab;
    ShowBtnSelect();
    ReloadUi();
}

void AchieveAndDailyUi::ShowBtnSelect() {
    btnDaily->GetImage()->color.a = uiId == Tab::daily ? 1 : 0;
    btnAchieve->GetImage()->color.a = uiId == Tab::achievements ? 1 : 0;
}

void AchieveAndDailyUi::ReloadUi() {
    if (uiId == Tab::daily) {
        achieveUi->HideSelf();
        SetShown(dailyUi, true);
        dailyUi->ReLoad();
    } else {
        dailyUi->HideSelf();
        SetShown(achieveUi, true);
        achieveUi->Reload();
    }
}

void AchieveAndDailyUi::ClearItemCount() {
    if (uiId == Tab::daily) {
        dailyUi->ClearItemContents();
    } else {
        achieveUi->ClearItemContents();
    }
}

}  // namespace game
