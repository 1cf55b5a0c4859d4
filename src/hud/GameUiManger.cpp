/*
 * Drives the HUD of a level from start to exit. StartProc records where the panels rest and fills
 * the boards; after that the controller's shoot status decides what a button or the back key does.
 * Pausing saves that status, freezes the target and brings the panel in, and ResumeGame undoes
 * this. FinishPassTargetGame picks the won or lost panel, except in challenge mode, which has its
 * own round board. The ways out through LeaveLevel and the shop button end by setting gameOver.
 */
#include "hud/GameUiManger.h"

#include "economy/equipment/EquipPush.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/AdPacing.h"
#include "hud/Entrances.h"
#include "modes/prize/PrizeDataManager.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

constexpr int kSkillGuideLevel = 2;
constexpr int kGiftGuideLevel = 9;

}  // namespace

COMPONENT(GameUiManger, GameUiBaseManager) {
    FIELDS(cvsPause, cvsTarget, palTargetInFinish, palTargetInPause, palTargetInTarget, txtResult, txtLevel,
           palPassTarget, palOutRange, txtGold, palPayForMoreArrow, palMaskGame, gameUiShow, btnMusicInSet,
           btnSoundInSet, palPayForSkip, PalSkipMask, txtDistance, txtLev, txtTarget, txtTargetScore,
           sldComplete, palPass, palFinishProm, palMission, btmGameData, tryEquipPush);
    FIELDS(palCurRank, palWaitingForAi);
    HANDLERS(ClickBtnNextRound, ClickBtnWaitForAi);
    HANDLERS(ClickBtnRestart, ClichBtnShop, ClickBtnSoundInSet, ClickBtnMusicInSet, StopBowOutRangePrompt,
             ShowGameTarget, ShowNativeAdvPause, ShowSkipPal, ClickSkipYes, ClickSkipNo);
    HANDLERS(ClickBtnPayExtraArrow, ClickBtnAdvExtraArrow, ClickBtnNotPayExtraArrow,
             ClickBtnAdvExtralArrowBegan, ClickBtnAdvExtralArrowCancle, ClickBtnPayExtralArrowBegan,
             ClickBtnPayExtralArrowCancle);
}

// ---- Life cycle

void GameUiManger::AwakeProc() {
    JoinMatch();
    passCount = 0;
    // Looked up here because StartProc, which runs later, reads its position.
    palPause = ChildOf(cvsPause, "palPause");
}

// Must run before any panel moves: ResumeGame sends palPause back to the height stored here, so a
// later reading would park it in the wrong place. palPayForSkip may be absent.
void GameUiManger::RecordRestPositions() {
    initPausePos = palPause->LocalPosition();
    if (palPayForSkip) posPalSkip = palPayForSkip->object().LocalPosition();
}

void GameUiManger::FillBoards() {
    InitPauseBorder();
    reflushPauseBoder();
    reflushFinishBoder();
    LoadSelfHead();
    LoadGameBorder();
    CheckIsTryEquip();
    InitPropPal();
}

// ShowGuid comes last and may set isGameUiClick to hold the match; JoinMatch cleared that flag
// earlier, in AwakeProc.
void GameUiManger::StartProc() {
    RecordRestPositions();
    FillBoards();
    ShowTips();
    GameSDKManager::s_instance->ShowBannerToTop(false);
    rankRefreshCount = 0;
    isBeginRefreshTotalRank = false;
    isShowNative = false;
    ShowGuid();
}

// The back key depends on the status. While paused or drawing it first closes an open pop-up, and
// only a further press resumes or pauses. On the finish, success and target screens it leaves the
// level; in other statuses it does nothing.
void GameUiManger::UpdateProc() {
    if (!Input::BackPressed()) return;
    switch (gameControl->getShootStatus()) {
        case ShootStatus::pause:
            if (CloseTopPopup()) break;
            MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyOut);
            ResumeGame();
            break;
        case ShootStatus::drawArrow:
            if (CloseTopPopup()) break;
            MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyIn);
            pauseGame();
            break;
        case ShootStatus::finish:
        case ShootStatus::Sucess:
        case ShootStatus::showTarget: ClickBtnGoLogo(); break;
        default: break;
    }
}

void GameUiManger::ShowGuid() {
    if (GameDataManager::gameMode != GameMode::train) return;
    if (GameDataManager::curTrainLevel == kGiftGuideLevel) ShowGuidePrompt("btmPromGiftScale");
    if (GameDataManager::curTrainLevel == kSkillGuideLevel) ShowGuidePrompt("btmPromSkill");
}

void GameUiManger::ShowGuidePrompt(std::string_view name) {
    const Ref<Object> prompt = ChildOf(cvsGame, name);
    // Holds the shot's state machine as a pressed button would, until the callback lets go after 5
    // seconds.
    ClickBtnBegan();
    prompt->Show();
    After(5, [this, prompt] {
        ClickBtnCancel();
        prompt->Hide();
    });
}

// Unlike the base it leaves `isGameUiClick` alone: a guide may be holding the match.
void GameUiManger::BeginGame() {
    HoldTarget(false);
    if (!gameControl->isBowInRange) BowOutRangePrompt();
}

void GameUiManger::BowOutRangePrompt() {
    if (!palOutRange) return;
    palOutRange->Show();
    // A hundred fades of 1.5 s last 150 s, unless StopBowOutRangePrompt destroys the prompt
    // earlier.
    ChildOf<Text>(palOutRange, "txtOuRange")->FadeTo(0, 1.5f).Loops(100);
}

void GameUiManger::StopBowOutRangePrompt() {
    if (palOutRange) palOutRange->Destroy();
}

// ---- Pausing

bool GameUiManger::IsDecided() const {
    return gameControl->getShootStatus() == ShootStatus::Sucess ||
           gameControl->getShootStatus() == ShootStatus::Fail;
}

void GameUiManger::ClickBtnPauseBegan() {
    Log::Info("ClickBtnPause");
    GameUiBaseManager::ClickBtnPauseBegan();
}

void GameUiManger::ClickBtnPauseEnd() {
    Log::Info("ClickBtnPauseEnd");
    GameUiBaseManager::ClickBtnPauseEnd();
}

void GameUiManger::ClickBtnResumeEnd() {
    Log::Info("ClickBtnResumeEnd");
    // The same handler serves as "continue" once the level is won. There is nothing to resume
    // then: training moves on through CheckHasAsync and mission goes back a layer.
    if (gameControl->getShootStatus() != ShootStatus::Sucess) return GameUiBaseManager::ClickBtnResumeEnd();

    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyOut);
    // The base handler is bypassed on this path, so its flag has to be cleared here.
    isGameUiClick = false;
    if (GameDataManager::gameMode == GameMode::train) {
        gameControl->CheckHasAsync("cvsTrainFinish");
        gameControl->setShootStatus(ShootStatus::gameOver);
    } else if (GameDataManager::gameMode == GameMode::mission) {
        BackUiLayer();
    }
}

void GameUiManger::pauseGame() {
    // A second pause would save the pause itself as the status to return to, and resuming would
    // then lead nowhere.
    if (gameControl->HasEnded() || gameControl->getShootStatus() == ShootStatus::pause) return;

    // Save before set: the status overwritten on the next line is the one resumeStatus needs.
    gameControl->saveBefStatus();
    gameControl->setShootStatus(ShootStatus::pause);
    HoldTarget(true);
    DarkBackgroud(panelMask);
    reflushPauseBoder();
    SetShown(btnPauseGame, false);
    MoveToCenter(palPause);

    if (GameDataManager::IsShowNative()) {
        // The last resume left this flag true through DismissNativeAdv; left so, it would call off
        // the new advertisement too.
        isCancleNative = false;
        // Half a second is also how long the panel takes to reach the centre.
        CallLater("ShowNativeAdvPause", 0.5f);
    }
    if (GameConfig::isUseSDK && AdPacing::AllowsInterstitial()) {
        Log::Info("call ShowPauseInterstitial");
        GameSDKManager::s_instance->ShowInterstitial();
    }
}

void GameUiManger::ResumeGame() {
    LightBackgroud(panelMask);
    // Read before DismissNativeAdv, which clears isShowNative. The banner is brought back only if
    // a native advertisement was up.
    const bool wasNativeShown = isShowNative;
    DismissNativeAdv();
    if (wasNativeShown) GameSDKManager::s_instance->ShowBannerToTop(false);

    // The panel takes taps on its way out, and a second one must not wind the match back.
    if (gameControl->getShootStatus() == ShootStatus::pause) {
        gameControl->resumeStatus();
        HoldTarget(false);
        SetShown(btnPauseGame, true);
    }
    MoveToTop(palPause, initPausePos.y);
}

// Holds the match like pauseGame, with the status saved first, but brings in neither mask nor
// pause panel.
void GameUiManger::ShowGameTarget() {
    gameControl->saveBefStatus();
    gameControl->setShootStatus(ShootStatus::showTarget);
    HoldTarget(true);
    SetShown(btnPauseGame, false);
}

void GameUiManger::ClickBtnSoundInSet() {
    MusicManager::ChangeSoundEnable();
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
}

void GameUiManger::ClickBtnMusicInSet() {
    MusicManager::ChangeMusicEnable();
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
}

// ---- Finishing

void GameUiManger::reflushFinishBoder() {
    if (GameDataManager::gameMode == GameMode::challenge) RefreshChallengeFinishBoder();
}

void GameUiManger::FinishPassTargetGame() {
    // Challenge mode refreshes its round board and returns before the mask and the finish panel
    // are touched.
    if (GameDataManager::gameMode == GameMode::challenge) {
        RefreshChallengeRoundBoder();
        return FinishChallengeNextRound();
    }
    DarkBackgroud(panelMask);
    reflushFinishBoder();
    SetShown(btnPauseGame, false);
    MoveToCenter(palFinish);
    ShowTips();
    // Anything other than Fail counts as won here, so the status must be settled before this
    // method is called.
    gameControl->getShootStatus() == ShootStatus::Fail ? ShowLostPanel() : ShowWonPanel();
}

void GameUiManger::ShowLostPanel() {
    SetShown(btnContinue, false);
    Run(FailedGameDelay(2));
    PlayShopScale();
}

void GameUiManger::ShowWonPanel() {
    if (GameDataManager::gameMode == GameMode::train) {
        // The last training level has nothing to continue to: with 20 levels the button shows up
        // to 19.
        SetShown(btnContinue, GameDataManager::curTrainLevel < GameDataManager::totalTrainLevel);
    } else if (GameDataManager::gameMode == GameMode::mission) {
        SetShown(btnContinue, true);
        // Mission leaves only the continue button. A layout may lack some of these names, hence
        // the check on each.
        for (const char* name : {"btnRestart", "btnGotoLogo", "btnGoShop"}) {
            if (const Ref<Object> button = palFinish->FindBelow(name)) button->Hide();
        }
    }
    if (AdPacing::AllowsInterstitial(AdPacing::kFirstLevelAfterWin)) {
        // The delay lets the panel finish its half-second entrance before the advertisement covers
        // it.
        After(1, [] { GameSDKManager::s_instance->ShowInterstitial(); });
    }
}

void GameUiManger::PlayShopScale() {
    const Ref<Object> button = palFinish->FindBelow("btnGoShop");
    // Layouts without a shop button skip the pulse, which repeats every 2.2 s: 1.2 s of scaling
    // and 1 s of rest.
    if (!button) return;
    Tween::Sequence()
        .Append(Tween::Scale(button, 1.2f, 0.6f))
        .Append(Tween::Scale(button, 1, 0.6f))
        .Wait(1)
        .Loops(1000);
}

Routine GameUiManger::FailedGameDelay(int key) {
    co_await Seconds{1};
    if (GameDataManager::gameMode != GameMode::mission) co_return;
    // At most one thing follows a lost mission: the trial offer is tried first, then the equipment
    // offer, and the interstitial comes only if both return false.
    if (!tryEquipPush->CheckPush() && !UIBaseManager::CheckFailedPushEquip(palPause, this))
        showInterstitial(key);
}

void GameUiManger::showInterstitial(int) {
    if (AdPacing::AllowsInterstitial()) GameSDKManager::s_instance->ShowInterstitial();
}

void GameUiManger::ShowFinishTrainProc() {
    Run(ShowFinishBanner(palFinishProm));
}

// ---- Ways out

void GameUiManger::LeaveLevel(std::string_view returnScreen, std::string_view topScreen) {
    // Advertisements and music are switched over before any screen change is asked for.
    PrepareForMenus();
    gameControl->CheckHasAsync(std::string(returnScreen));
    if (!topScreen.empty()) UIBaseManager::PushUiName(topScreen);
    ReportLeaving();
}

void GameUiManger::ReportLeaving() {
    UmengTrack::Track(UmengTrack::Level, 3, GameDataManager::GetGameLevData()->umengID);
    // Comes last, once the level data has been read for the report.
    gameControl->setShootStatus(ShootStatus::gameOver);
}

void GameUiManger::BackUiLayer() {
    LeaveLevel("cvsTrainSelect");
}

void GameUiManger::ClickBtnRestart() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Clears the target data before the screen changes. A restart does not go through LeaveLevel,
    // so no leaving is reported.
    GameLevTargetManager::ResetTargetData();
    UIBaseManager::PushAndGotoSenceCvs("cvsTrainFinish");
}

// Goes to the shop without LeaveLevel, but keeps its order: prepare for the menus, push the
// screen, then report. Target and prize data are reset first, so nothing of this attempt is
// carried over in them.
void GameUiManger::ClichBtnShop() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    GameLevTargetManager::ResetTargetData();
    PrizeDataManager::ResetPrizeGameData();
    PrepareForMenus();
    UIBaseManager::PushUiName("cvsEquipShop");
    ReportLeaving();
}

}  // namespace game
