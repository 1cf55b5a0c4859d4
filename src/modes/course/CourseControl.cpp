/*
 * Runs the tutorial's shots and reports the player's progress to `gameCourse`, whose `step` both
 * sides read and change. The shot handlers look at that step first: drawing is held back while a
 * prompt waits, and releasing an arrow can move the script on. Hits counted in `arrowCount` decide
 * whether another round follows or the course ends. Finishing and skipping both store the course
 * as passed, but only finishing pays gold.
 */
#include "modes/course/CourseControl.h"

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "hud/CourseUiManager.h"
#include "modes/course/GameCourseDataManager.h"
#include "modes/course/GameCourseManager.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "shooting/AimTimeManager.h"
#include "shooting/CameraManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

using Step = CourseSteps;

constexpr int kAward = 500;
constexpr float kAwardDelay = 0.5f;
constexpr float kCourseBowHiddenTime = 0.2f;

}  // namespace

COMPONENT(CourseControl, GameControl) {}

COMPONENT(CourseStateMachine, GameStateMachine) {}

void CourseStateMachine::InitStateFunctions() {
    RegisterShotStates();
    // These two states have nothing left to do: the award comes from a routine that is started
    // just before `waitForOver` is set.
    Register<DoNothingFunc>(ShootStatus::waitForOver);
    Register<DoNothingFunc>(ShootStatus::gameOver);
    unmappedLogLevel = Log::Level::warning;
}

// ---- Setting up

void CourseControl::init() {
    WireScene();
    senceInitor->CreateBridleForCourse();
    environmentManager->AwakeProc();
}

void CourseControl::InitGameUi() {
    courseUiManager = ResourceManager::CreateGameObj("core/CourseUiController")->Get<CourseUiManager>();
}

void CourseControl::StartProc() {
    ResetCurBridleCourse();
    // Taken from the HUD, so InitGameUi has to run before this. The shot handlers read the step
    // through this reference.
    gameCourse = courseUiManager->gameCourse;
    UmengTrack::Track(UmengTrack::tutorial, 0, "begin");
    status = ShootStatus::idle;
}

float CourseControl::GetBridleDesignDistance() const {
    return GameCourseDataManager::kDistance;
}
void CourseControl::ResetShootCameraPostion() {
    cameraManager->ResetShootCameraPostionForCourseAndRush();
}
Ref<GameUiBaseManager> CourseControl::GetGameUi() const {
    return courseUiManager;
}

// ---- A shot

void CourseControl::IdleProc() {
    if (gameCourse->step != Step::waitForTargetStep) GameControl::IdleProc();
}

void CourseControl::DrawPrepare() {
    ResetForDraw();
    const Step step = gameCourse->step;
    // Wind blows from the second lesson on. The first shot passes 0, and the counted shots pass 1,
    // 2 and 3 as `arrowCount` goes from 0 to 2. A miss leaves the count alone, so the same number
    // is used again.
    const bool isWindy = step == Step::waitForWindPrompt || step == Step::waitForPropPromptStep;
    environmentManager->ResetWindParam(isWindy ? arrowCount + 1 : 0);
    if (step == Step::waitForWindPrompt) {
        environmentManager->resetWindForceWithCourse();
        gameCourse->NoticeCourseStep(Step::windShoot);
    } else {
        environmentManager->resetWindForce(false);
    }
    // With `finishArrowCount` at 3, the prop is offered once two hits have counted, which makes it
    // the tool for the last arrow.
    if (step == Step::waitForPropPromptStep && arrowCount >= finishArrowCount - 1)
        gameCourse->PromUsinPropProc();
    status = ShootStatus::drawArrow;
}

void CourseControl::DrawArrow() {
    // The release that dismisses the wind prompt sets `targetStep`, so the second test below
    // already passes in the same call and the bow is handled without losing a frame.
    if (gameCourse->step == Step::waitForTargetStep && Input::MouseUp()) {
        gameCourse->NoticeCourseStep(Step::targetStep);
        gameCourse->windProm->Hide();
        environmentManager->PlayForceCourseStep2();
    }
    if (gameCourse->step != Step::waitForTargetStep && gameCourse->step != Step::waitForPropUseStep) {
        shooterManager->DrawArrow();
    }
}

void CourseControl::aimBeforeShoot() {
    // The exchange starts the timer and is true only for a call that found it stopped, so the
    // touch hint is taken down once. The step then runs on to `releaseToShoot` in the same call,
    // unless time is already up.
    if (!std::exchange(aimTimeManager->isTiming, true) && gameCourse->step == Step::waitForAimStep) {
        gameCourse->HideTouchProm();
        gameCourse->NoticeCourseStep(Step::waitForReleaseProm);
    }
    // An arrow loosed by the time limit leaves before the step changes below, so the release
    // lesson stays open and is repeated with the next arrow.
    if (aimTimeManager->duration >= GameConfig::maxAimTime) return shoot();
    if (gameCourse->step == Step::waitForReleaseProm) gameCourse->NoticeCourseStep(Step::releaseToShoot);
    if (!Input::MouseUp()) return;

    // Copied before shoot, which can itself change the step. A release passes the lesson only if
    // GameCourseManager has already shown its prompt and moved on to `waitForReleaseShoot`.
    const Step step = gameCourse->step;
    shoot();
    if (step == Step::waitForReleaseShoot) {
        gameCourse->NoticeCourseStep(Step::waitForWindPrompt);
        gameCourse->HideCoursePrompt();
    }
}

// The prop's flag is not cleared, so the last arrow cannot be failed.
void CourseControl::shoot() {
    bridleManager->Movement()->PauseMove();
    BeginRelease();
    AddVelocityAndCalResultEvaluate();
    EndRelease(kCourseBowHiddenTime);
    // The step becomes `waitForFinish`, in which a hit still counts, so the arrow now in flight
    // can bring the total to three.
    if (gameCourse->step == Step::waitForLastShoot) gameCourse->WaitforFinishProc();
}

void CourseControl::ResetShooter() {
    shooterManager->ResetShootRotation();
}
bool CourseControl::IsShootWithSlowCamera(float rings) const {
    return rings >= GameConfig::minBullEye;
}

void CourseControl::ShootingProc() {
    CheckArrowOutBridle();
    if (shootResult == ShootResult::perfecet) TimeScaleChange();
}

// ---- Its result

void CourseControl::SelfHitBridlePorc(int score, int realScore, float, float precisionScore) {
    PlayScoreSound(score, precisionScore);
    CourseHitBridleProc(realScore);
    SetStatusUnlessEnded(ShootStatus::showResult);
    cameraManager->NoticeArrowOver();
}

void CourseControl::CourseHitBridleProc(int realScore) {
    courseUiManager->showPoint(realScore, false);
    // The very first shot is not counted: by the time it lands, its release has already moved the
    // step to `waitForWindPrompt`.
    if (gameCourse->step == Step::waitForFinish || gameCourse->step == Step::waitForPropPromptStep) {
        courseUiManager->ShowPassTarget(++arrowCount);
    }
}

void CourseControl::SelfHitCollision() {
    if (IsShootingAndOutTarget(true)) status = ShootStatus::showResult;
}

void CourseControl::NoticeNextStatus() {
    if (status != ShootStatus::moveToBridleCenter) return GameControl::NoticeNextStatus();
    // Two counted hits lead to another round and the third to the finish. Misses do not count, so
    // the player may need more than three arrows.
    status = arrowCount < finishArrowCount ? ShootStatus::nextRound : ShootStatus::finish;
}

// ---- The end

void CourseControl::GotoGame() {
    GameDataManager::gameMode = GameMode::train;
    CheckHasAsync("cvsMainMenu");
    GameDataManager::FinishCourse();
    GameSDKManager::s_instance->HideBanner();
}

void CourseControl::EndSteps() {
    MusicManager::PlayMenuMusic();
    gameCourse->NoticeCourseStep(Step::finish);
}

void CourseControl::FinishGame() {
    MusicManager::PlaySoundWithEvent(SoundEvent::finish);
    // The course is stored as passed before the delayed routine pays out, so quitting during the
    // half-second wait costs the award but not the progress.
    GotoGame();
    Run(FinishCourse(kAwardDelay));
    status = ShootStatus::waitForOver;
    UmengTrack::Track(UmengTrack::tutorial, 0, "finish");
}

Routine CourseControl::FinishCourse(float delay) {
    co_await Seconds{delay};
    EndSteps();
    GameDataManager::ChangeGold(kAward);
    courseUiManager->FinishCourse();
}

void CourseControl::SkipGame() {
    GotoGame();
    EndSteps();
    status = ShootStatus::gameOver;
    UmengTrack::Track(UmengTrack::tutorial, 0, "skip");
}

}  // namespace game
