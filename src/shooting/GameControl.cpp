/*
 * Sets up a training match, runs its frame loop and holds the helpers that the modes share.
 * `AwakeProc` wires scene, HUD and managers, `StartProc` takes up the first target and starts
 * loading the menus, and from then on `OnUpdate` drives the state machine. Progress is carried by
 * `status`, which the menu routine also polls to learn when it may leave. Many steps are virtual
 * and call each other, so an override of one, such as `GetGameUi`, changes what the others work
 * on.
 */
#include "shooting/GameControl.h"

#include "engine/physics/Physics.h"
#include "foundation/GameDataManager.h"
#include "foundation/ResourceManager.h"
#include "foundation/SceneOperator.h"
#include "hud/GameUiManger.h"
#include "modes/course/GameCourseDataManager.h"
#include "platform/UmengTrack.h"
#include "screens/UIBaseManager.h"
#include "shooting/AimTimeManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/CameraManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/GameStateMachine.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BridleManager.h"

namespace game {
namespace {

// In degrees per second: a frame of 0.02 s allows a turn of 72 degrees, so the shooter faces the
// target almost at once.
constexpr float kBullEyeTurnSpeed = 3600;
constexpr float kParticleLife = 1.5f;

}  // namespace

COMPONENT(GameControl, Component) {
    FIELDS(gameStateMachine, curve);
    HANDLERS(NoticeNextStatus, ResetBowAndShooter);
}

void GameControl::AwakeProc() {
    // Has to come first, because it fills the list of shooters and finds the camera manager used
    // below.
    init();
    for (int index = 0; index < std::ssize(senceInitor->shooters); ++index) {
        senceInitor->GetShooterManager(index)->Init(index, index == 0);
    }
    cameraManager->Init();
    if (GameConfig::aimViewMode == 1) cameraManager->ResetShootCameraStartRatation(true);
}

void GameControl::init() {
    // Finds `senceInitor` and `environmentManager`, which the next two lines use.
    WireScene();
    senceInitor->CreateBridle();
    environmentManager->AwakeProc();
}

void GameControl::WireScene() {
    ReadConfData();
    senceInitor = GameSenceInitor::Find();
    // The order matters: `InitSence` writes into `senceInitor`, and `InitGameObjAndParam` searches
    // the HUD that `InitGameUi` creates.
    InitSence();
    InitGameUi();
    InitGameObjAndParam();
}

void GameControl::ReadConfData() {
    timeBtwRound = GameConfig::timeBtwRound;
    timeWhenMoveCnt = GameConfig::timeWhenMoveCnt;
    timeWhenshowResult = GameConfig::timeWhenshowResult;
}

void GameControl::InitSence() {
    for (const Ref<Object>& child : object().Children()) {
        // Shooters are numbered in the order of the children, so the first one with this name
        // becomes index 0, the player.
        if (child->name == "ShootPlayer") senceInitor->shooters.push_back(child);
    }
    senceInitor->gameController = object();
    shooterManager = senceInitor->GetShooterManager(0);
}

void GameControl::InitGameUi() {
    gameUiManager = ResourceManager::CreateGameObj("core/TrainUiController")->Get<GameUiManger>();
}

void GameControl::InitGameObjAndParam() {
    // Goes through the virtual getter and not `gameUiManager`, which is absent in modes with
    // another kind of HUD.
    const Ref<Object> gameInfo = GetGameUi()->object().FindBelow("GameInfo");
    senceInitor->gameInfo = gameInfo;
    cameraManager = Object::FindActive("CameraController")->Get<CameraManager>();
    environmentManager = gameInfo->Find<EnvironmentManager>("EnvmController");
    aimTimeManager = gameInfo->Find<AimTimeManager>("GameUiShow");
    arrowCountManager = gameInfo->Find<ArrowCountManager>("GameUiShow");
}

void GameControl::StartProc() {
    ResetCurBridle();
    GameDataManager::isTrainNewPass = false;
    GetGameUi()->BeginGame();
    status = ShootStatus::showSence;
    // Loading begins with the match, but the menus are held back until the status is `gameOver`.
    CheckHasAsync("cvsTrainSelect");
    TrackLevel(1);
}

void GameControl::OnUpdate() {
    // Runs before the HUD test, so the turn towards the target goes on even while a button is
    // held.
    if (isBullEye) MoveToBullEyePos();
    if (!GetGameUi()->isGameUiClick) gameStateMachine->StateUpdate();
}

bool GameControl::HasEnded() const {
    using enum ShootStatus;
    return status == finish || status == Sucess || status == Fail || status == waitAiGame ||
           status == waitForOver || status == gameOver;
}

void GameControl::SetStatusUnlessEnded(ShootStatus next) {
    // Suits late callers only. A step that moves an ended match on, say from `finish` to
    // `gameOver`, must use `setShootStatus`, since this call would do nothing.
    if (!HasEnded()) status = next;
}

void GameControl::TakeCurBridle(float distance) {
    bridle = senceInitor->GetCurBridle();
    bridleManager = bridle->Get<BridleManager>();
    CalArrowImplus(distance);
    // The limit lies one scaled arrow collider height behind the target: a target at z 30 with a
    // height of 0.8 and scale 1 gives 30.8.
    outBridleZ = bridle->Position().z + CurArrow()->Get<Collider>()->height * CurArrow()->LocalScale().z;
}

void GameControl::ResetCurBridle() {
    const float distance = GetBridleDesignDistance();
    TakeCurBridle(distance);
    GetGameUi()->ResetDistanceShow(distance);
}

void GameControl::ResetCurBridleCourse() {
    // Uses the tutorial's fixed distance and, unlike `ResetCurBridle`, leaves the distance on the
    // HUD alone.
    TakeCurBridle(GameCourseDataManager::kDistance);
}

float GameControl::GetBridleDesignDistance() const {
    const GameLevData& level = *GameDataManager::GetGameLevData();
    // With a base of 20 and a step of 5, target index 0 stands at 20 and index 2 at 30.
    return level.distBridle + level.bridleDistAdd * static_cast<float>(senceInitor->bridleIndex);
}

void GameControl::ResetShootCameraPostion() {
    cameraManager->ResetAimOffset();
    cameraManager->shootCamera->object().SetPosition(GameConfig::SingelModeStartPos);
}

Ref<GameUiBaseManager> GameControl::GetGameUi() const {
    return gameUiManager;
}

Ref<ShooterManager> GameControl::GetShooterManager(bool) const {
    // There is one shooter here, so the argument is ignored and both sides get the same manager.
    return shooterManager;
}

bool GameControl::IsSelf(int) const {
    return true;
}

Ref<Object> GameControl::CurArrow() const {
    return shooterManager->arrow;
}

int GameControl::ArrowsLeft() const {
    return arrowCountManager ? arrowCountManager->arrowCount : 0;
}

void GameControl::TrackLevel(int stage) const {
    UmengTrack::Track(UmengTrack::Level, stage, GameDataManager::GetGameLevData()->umengID);
}

Routine GameControl::GoToFinishUi(std::string finishUiNmae) {
    // Only the first call loads anything. Later calls end here, even if they name another canvas.
    if (std::exchange(isDoAsync, true)) co_return;
    async = UIBaseManager::PushCvsAndLoadSenceAsync(finishUiNmae, false, false);
    async.Hold();
    while (status != ShootStatus::gameOver) co_await NextFrame{};
    async.Activate();
}

void GameControl::CheckHasAsync(std::string finishUiNmae) {
    // The name is passed by value because the routine outlives this call and needs its own copy in
    // later frames.
    Run(GoToFinishUi(std::move(finishUiNmae)));
}

void GameControl::BackToLoadingMenu() {
    SceneOperator::BackToLoadingMenu();
}

void GameControl::LookatPoint(Ref<Object> src, Vec3 point, float maxDegrees) {
    const Quat facing = LookRotation(Normalized(point - src->Position()));
    // The limit is scaled by the frame's time, so a caller has to repeat the call each frame until
    // the turn is complete.
    src->SetRotation(RotateTowards(src->Rotation(), facing, maxDegrees * Clock::FrameTime()));
}

void GameControl::MoveToBullEyePos() {
    LookatPoint(shooterManager->object(), bridle->Position(), kBullEyeTurnSpeed);
}

Routine GameControl::ShowParticle(Ref<Object> effect) {
    co_await NextFrame{};
    // Tested after the wait, so that it judges the effect as it is in the frame that shows it.
    if (!effect) co_return;
    effect->Show();
    effect->Destroy(kParticleLife);
}

}  // namespace game
