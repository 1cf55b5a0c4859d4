#pragma once

#include "foundation/Game.h"

namespace game {

class CircleMovement;
class CourseUiManager;

/// The first five, and `finish`, act once and move on. The others wait for the controller or the HUD.
enum class CourseSteps {
    touchToDraw = 1,
    moveToAim,
    releaseToShoot,
    windShoot,
    targetStep,
    waitForAimStep,
    waitForReleaseShoot,
    waitForReleaseProm,
    waitForWindPrompt,
    waitForTargetStep,
    waitForPropPromptStep,
    waitForPropUseStep,
    waitForLastShoot,
    waitForFinish,
    finish,
    over,
};

/// Walks the player through the tutorial: it holds the step, and shows that step's prompt and hints.
class GameCourseManager : public Component {
public:
    // Set by the template
    Ref<CourseUiManager> hud;
    Ref<Object> palMask, TouchProm, windProm, palProp;
    Ref<Object> palCoursePrompt;
    Ref<Text> txtCoursePrompt;
    Ref<Object> palOperation;  ///< The aiming gesture.
    Ref<CircleMovement> operatorObj;
    Ref<Object> palCourseMask;

    CourseSteps step = CourseSteps::over;

    void NoticeCourseStep(CourseSteps courseStep) { step = courseStep; }
    void HideTouchProm() { TouchProm->Hide(); }
    /// Refused while `isPromptShowing`.
    void ShowCoursePrompt(std::string coursePrompt);
    void HideCoursePrompt() { palCoursePrompt->Hide(); }

    // The last arrow: the prop is offered, taken, and shot with.
    void PromUsinPropProc();
    void TryUsingPropProc();
    void WaitforFinishProc();

    void OnStart() override;
    void OnUpdate() override;

private:
    /// Shows a prompt that the next one may replace.
    void Say(std::string prompt);
    void ShowTouchProm();
    void ShowPropProm(bool isShown);

    bool isPromptShowing = false;
};

}  // namespace game
