/*
 * Takes a loading screen from its start to the switch to the next scene. StartProc chooses the
 * destination and starts the routines, then LoadingUpdate moves the progress and closes the
 * advertisement. GoToSenceSync holds the loaded scene back meanwhile. The two sides meet in the
 * flags isGameDataPrepare and isShowNativeOver, and both must be true before the scene may take
 * over. StartProc has to come before LoadingUpdate, since it sets the startTime that elapsed time
 * is counted from.
 */
#include "foundation/LoadingManager.h"

#include "engine/App.h"
#include "engine/host/Android.h"
#include "engine/host/Window.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameLoader.h"
#include "foundation/ResourceManager.h"
#include "foundation/SceneOperator.h"
#include "foundation/SpriteAnimation.h"
#include "modes/challenge/AIChallegeDataManager.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

/// The progress waits here until everything is ready.
constexpr float kProgressCap = 0.8f;
const Vec2 kDesktopWindow{512, 909};

}  // namespace

COMPONENT(LoadingManager, Component) {
    FIELDS(txtLoding, sldLoding, imgLoding2, imgLoding3, imgLoding4);
}

COMPONENT(SceneLoading, LoadingManager) {}

void LoadingManager::OnCreated() {
    // On the first visit only: after that the window's size is the player's choice.
    if (!Android::IsAndroid() && !GameDataManager::isGameInit) Window::RequestSize(kDesktopWindow);
}

void LoadingManager::StartProc() {
    PreLoadLodingRes();

    bool goesToMenu = false;
    if (GameDataManager::isGameInit && GameDataManager::isReloadOver) {
        // Reads the request and clears it in one step, so one request leads to the menu once and
        // the next visit goes to the game's scene.
        goesToMenu = std::exchange(GameDataManager::isReLoadWithNetWorksProg, false);
        GameDataManager::isGameDataPrepare = true;
    } else {
        // On a reload the flag is still set from last time, and would let the screen leave half way.
        GameDataManager::isGameDataPrepare = false;
        Run(LoadingData());  // Its first step, which reads the save, is done when this returns.
        // On a failure no scene load and no advertisement is started.
        if (App::Failure()) return;
        // Read only after Run, because the first loading step has to read the save before this.
        goesToMenu = GameDataManager::isPassCourse;
        if (!goesToMenu) GameDataManager::gameMode = GameMode::course;
    }

    GameSDKManager::s_instance->HideBanner();
    // Must come before GoToSenceSync runs. It clears isShowNativeOver, and with the data ready the
    // routine would otherwise find both flags true and switch at once.
    CheckNeedShowNative();
    Run(GoToSenceSync(goesToMenu ? "cvsMainMenu" : SceneOperator::GetGameSceneName(), goesToMenu));
    startTime = Clock::Now();
}

Routine LoadingManager::LoadingData() {
    return GameLoader::LoadInSteps(this);
}

bool LoadingManager::CheckNeedShowNative() {
    // While isGameInit is false, isShowNativeOver is left as it is, initially true, so only the
    // data holds the scene back.
    if (!GameDataManager::isGameInit) return false;
    isShowNativeOver = false;
    ShowNativeAdv();
    return true;
}

void LoadingManager::ShowNativeAdv() {
    UIBaseManager::ShowNativeAdv(object().Parent()->Find("palNative"));
}

Routine LoadingManager::GoToSenceSync(std::string senceNmae, bool isUi) {
    async = isUi ? UIBaseManager::PushCvsAndLoadSenceAsync(senceNmae, false)
                 : Scenes::LoadInBackground(senceNmae);
    // Without the hold, the new scene could replace this one as soon as it is loaded, before the
    // flags allow it.
    async.Hold();
    while (!GameDataManager::isGameDataPrepare || !isShowNativeOver) co_await NextFrame{};
    async.Activate();
}

void LoadingManager::LoadingUpdate() {
    ShowLoading();
    const float elapsed = Clock::Now() - startTime;
    // Time alone does not end the advertisement: with a loadingTime of 3 and data ready after 5
    // seconds, it closes at 5. Setting the flag keeps this block from running again.
    if (elapsed >= loadingTime && !isShowNativeOver && GameDataManager::isGameDataPrepare) {
        GameSDKManager::s_instance->HideNativeAds();
        isShowNativeOver = true;
    }

    float progress = elapsed / loadingTime;
    // With a loadingTime of 3, 1.5 seconds show 50%. Past 2.4 seconds the display stays at 80%, or
    // jumps to 100% once CheckLoadFinish agrees.
    if (progress > kProgressCap) progress = CheckLoadFinish() ? 1 : kProgressCap;
    txtLoding->text = fmt::format("{}%", static_cast<int>(progress * 100));
    if (sldLoding) sldLoding->SetValue(progress);
}

bool LoadingManager::CheckLoadFinish() const {
    // A challenge also waits for its AI data here. This holds back the displayed progress only, as
    // GoToSenceSync tests its own flags.
    if (GameDataManager::gameMode == GameMode::challenge && !AIChallegeDataManager::isChallengeAIReady)
        return false;
    return GameDataManager::isGameDataPrepare;
}

void LoadingManager::ShowLoading() {
    const auto turn = [&](Ref<Object> spinner, float degreesPerSecond) {
        // Scaling by the frame time keeps the speed independent of the frame rate: at 360 degrees
        // per second, a frame of 1/60 second turns 6 degrees.
        if (spinner)
            spinner->TurnAround(object().Position(), kForward, degreesPerSecond * Clock::FrameTime());
    };
    turn(imgLoding2, -360);
    turn(imgLoding3, 360);
    turn(imgLoding4, -360);
}

void SceneLoading::PreLoadLodingRes() {
    SpriteFrameManager::LoadingFrame = SpriteFrameManager::InitSpriteFrame(
        ResourceManager::pathUiSprite + "effect/loading/", "loading_", 47);
    const auto spinner = object().Find<SpriteAnimation>("imgLoading");
    // The frames must be built before they are handed over here, and playing starts last.
    spinner->InitSpriteFrame(SpriteFrameManager::LoadingFrame, true, 20, 0);
    spinner->play();
}

}  // namespace game
