#pragma once

#include "foundation/Game.h"

namespace game {

class AchieveUi;
class DailyUi;

/// The screen "cvsArchieve": switches between the daily tasks, which always come first, and the achievements.
class AchieveAndDailyUi : public Component {
public:
    Ref<AchieveUi> achieveUi;
    Ref<DailyUi> dailyUi;
    Ref<Button> btnAchieve, btnDaily;
    Ref<Object> palMask;

    void OnShown() override { InitUi(); }
    void OnUpdate() override;
    void OnHidden() override;

    void ClickBtnDaily() { SwitchTo(Tab::daily); }
    void ClickBtnAchieve() { SwitchTo(Tab::achievements); }

private:
    enum class Tab { daily, achievements };

    void InitUi();
    void SwitchTo(Tab tab);
    void ShowBtnSelect();
    void ReloadUi();
    void ClearItemCount();

    Tab uiId = Tab::daily;
};

}  // namespace game
