/*
 * Runs the HUD of the course mode. AwakeProc joins the match first, because the button handlers
 * work through the gameControl that JoinMatch finds. From then on data goes both ways: taps set
 * flags or a status on the controller, while ShowPassTarget and FinishCourse put the course's
 * progress on screen.
 */
#include "hud/CourseUiManager.h"

#include "foundation/MusicManager.h"
#include "modes/course/CourseControl.h"
#include "modes/course/GameCourseManager.h"
#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(CourseUiManager, GameUiBaseManager) {
    FIELDS(gameCourse, btmTarget, palSkipGame, btmGameData, btnGotoGame, btnSkip);
    HANDLERS(ClickBtnSkip, ClickBtnGotoGameBegan, ClickBtnGotoGameCancle, ClickBtnGotoGame);
}

void CourseUiManager::AwakeProc() {
    JoinMatch();
    InitPropPal();
}

void CourseUiManager::InitPropPal() {
    // The prop bar is optional; without it the button is left as the template set it.
    if (!palGameProp) return;
    SetShown(btnBullEye, false);
    SetShown(btnBullEye, "imgEffecting", false);
    RefreshPropCount(GamePropType::bullseye);
}

// Sets the controller's flag itself instead of going through SpendProp, then tells gameCourse that
// the prop was used.
void CourseUiManager::ClickBtnBulleye() {
    MusicManager::PlaySoundWithEvent(SoundEvent::excting);
    CancelButtonClicked();
    gameControl->isBullEye = true;
    // Blocks a second tap while the effect is on.
    btnBullEye->interactable = false;
    SetShown(btnBullEye, "imgEffecting", true);
    gameCourse->TryUsingPropProc();
}

void CourseUiManager::ShowPassTarget(int index) {
    // Indexes count from 1, so 2 ticks "imgArrow2"; numbers outside the range are ignored.
    if (index < 1 || index > CourseControl::finishArrowCount) return;
    const Ref<Object> arrow = ChildOf(btmTarget, "imgArrow" + ToText(index));
    const Ref<Object> tick = ChildOf(arrow, "imgFinish");
    tick->Show();
    Tween::Sequence().Append(Tween::Scale(tick, 1, 0.4f)).Join(Tween::LocalMoveY(tick, 0, 0.2f));
    // The 0.2 s delay matches the drop above, so the glow appears as the tick lands, while it is
    // still scaling.
    Run(UIBaseManager::ShowObjDelay(0.2f, ChildOf(arrow, "tx_gkjs_jbshanguang_yin")));
}

void CourseUiManager::FinishCourse() {
    UIBaseManager::PushBorder("palCourseAward", BorderShowMode::scaleUp);
    SetShown(btnSkip, false);
    btmGameData->Hide();
}

void CourseUiManager::ClickBtnSkip() {
    // exchange returns the old value: the first tap gets false and goes on, later ones get true
    // and stop here.
    if (std::exchange(isSkip, true)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    gameControl->SkipGame();
    SetShown(gameCourse, false);
    palSkipGame->Show();
    btmGameData->Show();
}

void CourseUiManager::ClickBtnGotoGameBegan() {
    UIBaseManager::MakeBtnScale(btnGotoGame, true);
}

void CourseUiManager::ClickBtnGotoGameCancle() {
    UIBaseManager::MakeBtnScale(btnGotoGame, false);
}

void CourseUiManager::ClickBtnGotoGame() {
    gameControl->setShootStatus(ShootStatus::gameOver);
}

}  // namespace game
