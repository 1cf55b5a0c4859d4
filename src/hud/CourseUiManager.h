#pragma once

#include "hud/GameUiBaseManager.h"

namespace game {

class GameCourseManager;

/// The tutorial's HUD: three arrows to tick off, a free bull's-eye prop, the skip button and the award.
class CourseUiManager : public GameUiBaseManager {
public:
    // Set by the template
    Ref<GameCourseManager> gameCourse;
    Ref<Object> btmTarget, palSkipGame, btmGameData;
    Ref<Button> btnGotoGame, btnSkip;

    void AwakeProc() override;
    void InitPropPal() override;
    void ClickBtnBulleye() override;

    void ShowTarget() { btmTarget->Show(); }
    void HideTarget() { btmTarget->Hide(); }
    using GameUiBaseManager::ShowPassTarget;
    /// Ticks arrow 1, 2 or 3.
    void ShowPassTarget(int index);
    void FinishCourse();

    void ClickBtnSkip();
    void ClickBtnGotoGameBegan();
    void ClickBtnGotoGameCancle();
    void ClickBtnGotoGame();

private:
    bool isSkip = false;
};

}  // namespace game
