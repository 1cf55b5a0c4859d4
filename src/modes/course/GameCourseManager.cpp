/*
 * Drives the tutorial from a single `step`. The update acts on a few one-shot steps, shows their
 * prompt or hint, and moves at once to a waiting step that it ignores; the controller then sets
 * the next one when the player has done what was asked. The last arrow's prop is handled by direct
 * calls instead, which change the step themselves.
 */
#include "modes/course/GameCourseManager.h"

#include "hud/CourseUiManager.h"
#include "shooting/targets/CircleMovement.h"

namespace game {

using enum CourseSteps;

COMPONENT(GameCourseManager, Component) {
    FIELDS(hud, palMask, TouchProm, windProm, palProp, palCoursePrompt, txtCoursePrompt, palOperation,
           operatorObj, palCourseMask);
}

void GameCourseManager::OnStart() {
    HideCoursePrompt();
    HideTouchProm();
    palOperation->Hide();
    palCourseMask->Hide();
    operatorObj->SetCircle(palOperation->Position());
    step = touchToDraw;
}

void GameCourseManager::OnUpdate() {
    // Each case that acts must also change the step, or its prompt and animation would start again
    // on every frame.
    switch (step) {
        case touchToDraw:
            Say("Touch & hold to draw the bow");
            ShowTouchProm();
            step = waitForAimStep;
            break;
        case releaseToShoot:
            Say("Release and shoot!");
            palOperation->Hide();
            step = waitForReleaseShoot;
            break;
        case windShoot:
            Say("Wind speed will affect arrows");
            palMask->Show();
            windProm->Show();
            step = waitForTargetStep;
            break;
        case targetStep:
            palMask->Hide();
            HideCoursePrompt();
            hud->ShowTarget();
            step = waitForPropPromptStep;
            break;
        case finish:
            hud->HideTarget();
            // Shown without Say, so `isPromptShowing` stays set and a later prompt cannot replace
            // this one.
            ShowCoursePrompt("good! you have passed the course,enjoy the game please!");
            step = over;
            break;
        default: break;
    }
}

void GameCourseManager::ShowCoursePrompt(std::string coursePrompt) {
    if (std::exchange(isPromptShowing, true)) return;
    palCoursePrompt->Show();
    txtCoursePrompt->text = std::move(coursePrompt);
}

void GameCourseManager::Say(std::string prompt) {
    ShowCoursePrompt(std::move(prompt));
    isPromptShowing = false;
}

void GameCourseManager::ShowTouchProm() {
    TouchProm->Show();
    const Ref<Object> ring = ChildOf(TouchProm, "btmProm");
    // The hint may be shown again, so a tween still running on the ring is stopped before a new
    // one scales it.
    Tween::StopAll(ring);
    Tween::Sequence().Append(Tween::Scale(ring, 1.2f, 1)).Append(Tween::Scale(ring, 1, 1)).Loops(1000);
}

void GameCourseManager::ShowPropProm(bool isShown) {
    palMask->SetActive(isShown);
    SetShown(hud->btnBullEye, isShown);
    if (isShown) BobHint(ChildOf(hud->btnBullEye, "promstep/imgTouchFinger"), 0.3f, 1);
}

void GameCourseManager::PromUsinPropProc() {
    ShowPropProm(true);
    // CourseControl::DrawArrow leaves the bow alone in this step, so the player has to take the
    // prop before shooting.
    step = waitForPropUseStep;
}

void GameCourseManager::TryUsingPropProc() {
    step = waitForLastShoot;
    ShowPropProm(false);
    SetShown(palProp, "promShootStep", true);
}

void GameCourseManager::WaitforFinishProc() {
    SetShown(palProp, "promShootStep", false);
    step = waitForFinish;
}

}  // namespace game
