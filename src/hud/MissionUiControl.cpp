/*
 * Runs the HUD of a mission: its goals, its countdown, and the panels that tell how the player
 * did. It builds on the training HUD, replacing the goal rows, the finish panel and the restart.
 * When a goal is met, ShowPassTarget raises the shared passCount, ticks the flag and sends out a
 * toast, while the panels read the progress afresh from GameLevTargetManager. The clock starts
 * with BeginRefreshLastTime, which finds the text that RefreshLastTime then updates by calling
 * itself again and again.
 */
#include "hud/MissionUiControl.h"

#include "engine/scene/Template.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/SceneOperator.h"
#include "hud/Entrances.h"
#include "hud/ExcetingUi.h"
#include "modes/mission/MissionController.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

// The number of goal flags in the layout. A level may use fewer.
constexpr int kMaxGoals = 3;
constexpr float kTickPeriod = 0.2f;
// In whole seconds left: the warning starts when the clock shows 4.
constexpr int kCriticalBelow = 5;
// The countdown sound starts when the clock shows 2 or less.
constexpr int kCallOutFrom = 2;

/// Shows a row of `panel` for each goal: what it asks, and `figure(index, goal)`.
void FillGoalRows(Widget panel, std::invocable<int, const GameTargetData&> auto figure) {
    // Rows are shown but never hidden here, so those beyond the goal count must be hidden in the
    // layout.
    for (int i = 0; i < GameLevTargetManager::GetTargetCount(); ++i) {
        const GameTargetData& goal = GameLevTargetManager::GetTargetConf(i);
        const Ref<Object> row = ChildOf(panel, fmt::format("imgBtmTarget{}", i + 1));
        row->Show();
        SetText(row, "txtTarget", GameLevTargetManager::GetTargetDesc(goal));
        SetText(row, "txtTargetData", figure(i, goal));
    }
}

}  // namespace

// CallLater refers to RefreshLastTime by a string, so its entry here and that string must be
// changed together.
COMPONENT(MissionUiControl, GameUiManger) {
    FIELDS(imgCutdown, imgTimeOutFade, txtArrowCount, excetingUi, btnHelp);
    HANDLERS(RefreshLastTime, ClickBtnTargetPercentHelp, ClickBtnCloseTargetPercentHelp, ClickGotoShop);
}

void MissionUiControl::AwakeProc() {
    GameUiManger::AwakeProc();
    // ShowHowFarPlayed reads the goal rows of the finish board, while reflushFinishBoder writes
    // its title and won or lost parts through this panel.
    palFinish = ChildOf(cvsPause, "palFinish");
}

void MissionUiControl::StartProc() {
    // The base StartProc is not called, so its first step is done here, before a panel can move
    // from its resting place.
    RecordRestPositions();
    SetTargetBorder(palTargetInFinish);
    FillBoards();
    // The level begins with the goal panel open, so the first tap on the help button closes it.
    ReflushTargetHelpBorder(true);
    Run(SlideInDelay(btnHelp));
    GameSDKManager::s_instance->ShowBannerToTop(false);
}

void MissionUiControl::UpdateProc() {
    // The skip offer lies over the pause panel, so the back key must not resume the game beneath it.
    if (Input::BackPressed() && PalSkipMask->object().IsActive()) return ClickSkipNo();
    GameUiManger::UpdateProc();
}

void MissionUiControl::BeginGame() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    GameUiManger::BeginGame();
}

// ---- Goals

void MissionUiControl::LoadGameBorder() {
    const GameLevData& level = *GameDataManager::GetGameLevData();
    const int goalCount = GameLevTargetManager::GetTargetCount();
    txtLev->text = fmt::format("CHALLENGE{}", level.id + 1);
    txtTarget->text = "0";
    // All three flags are visited, not just those in use: with two goals the third is hidden.
    for (int i = 0; i < kMaxGoals; ++i) {
        const Ref<Image> flag = ChildOf<Image>(palMission, fmt::format("imgTarget{}", i + 1));
        flag->overrideSprite = UiSprite("mission/renwu_1");
        SetShown(flag, i < goalCount);
    }
    SetText(btmGameData, "palTagetScore/txtTargetDesc2", fmt::format(" / {}", goalCount));
    RefreshTargetComplete();
    ShowOwnHead(btmGameData);
    ResetDistanceShow(level.distBridle);
}

void MissionUiControl::SetTargetBorder(Ref<Image> palTarget) {
    // Shows what each goal demands, without progress. The finish, pause and opening boards are
    // filled through this same method.
    FillGoalRows(palTarget, [](int, const GameTargetData& goal) { return goal.passData; });
}

void MissionUiControl::ShowPassTarget(int index, int order) {
    // The count goes up first, because RefreshTargetComplete prints it.
    ++passCount;
    // The goal index counts from 0 and the flags from 1.
    RefreshMissionTargetFlag(index + 1);
    RefreshTargetComplete();
    ShowPassMissionTarget(index, order);
}

void MissionUiControl::reflushFinishBoder() {
    const bool isWon = gameControl->getShootStatus() == ShootStatus::Sucess;
    const Ref<Text> result = ChildOf<Text>(palFinish, "txtResult");
    result->text = !IsDecided() ? "PAUSE" : isWon ? "PASSED" : "FAILED";
    result->color = Palette(!IsDecided() ? "white" : isWon ? "passed" : "failed");
    // Whether the level is decided is passed on, since a goal may be judged differently at the end
    // than during play.
    TickGoals(palTargetInFinish, IsDecided());
    ShowHowFarPlayed();
    for (const char* name : {"won", "result/wonIcon"}) SetShown(palFinish, name, isWon);
    for (const char* name : {"lost", "result/lostIcon"}) SetShown(palFinish, name, !isWon);
}

/// Beside what each goal asks for, what the player made of it, red where it fell short.
void MissionUiControl::ShowHowFarPlayed() {
    for (int i = 0; i < GameLevTargetManager::GetTargetCount(); ++i) {
        const Ref<Text> done =
            ChildOf<Text>(palTargetInFinish, fmt::format("imgBtmTarget{}/txtTargetDone", i + 1));
        // A goal of 10 of which 7 were reached reads "7 /" here, next to the 10 that
        // SetTargetBorder wrote.
        done->text = fmt::format("{} /", ToText(GameLevTargetManager::GetPercentData(i)));
        done->color = Palette(GameLevTargetManager::IsPassTarget(i, IsDecided()) ? "ink" : "red");
    }
}

void MissionUiControl::ReflushTargetHelpBorder(bool isShow) {
    const Ref<Object> panel = ChildOf(btmGameData, "palTarget");
    // With false the figures are refreshed and the panel stays as it is, open or closed.
    if (isShow) {
        panel->Show();
        isShowTargetPercent = true;
    }
    FillGoalRows(panel, [](int index, const GameTargetData& goal) {
        // Reads "3/5" for three reached of five.
        return fmt::format("{}/{}", ToText(GameLevTargetManager::GetPercentData(index)), goal.passData);
    });
    // The panel belongs to play in progress, so the goals are judged as not yet final.
    TickGoals(panel, false);
}

void MissionUiControl::ClickBtnTargetPercentHelp() {
    // One button opens and closes the panel, and this flag tells which is due.
    if (isShowTargetPercent) return ClickBtnCloseTargetPercentHelp();
    isGameUiClick = false;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickPanel);
    ReflushTargetHelpBorder(true);
}

void MissionUiControl::ClickBtnCloseTargetPercentHelp() {
    isGameUiClick = false;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickPanel);
    SetShown(btmGameData, "palTarget", false);
    isShowTargetPercent = false;
}

// ---- The clock

void MissionUiControl::ShowMeter(bool isShown) {
    // The meter is optional, so it is tested for before each use.
    if (!excetingUi) return;
    SetShown(excetingUi, isShown);
    // The inner image follows two conditions: the meter is visible, and it is in its excited
    // state.
    SetShown(excetingUi->imgExceting, isShown && excetingUi->IsInExceting());
}

void MissionUiControl::BeginRefreshLastTime() {
    ShowMeter(true);
    txtArrowCount->Hide();
    SetShown(imgCutdown, true);
    // Must be found before the first tick, which uses it without a test.
    txtCutdown = ChildOf<Text>(imgCutdown, "txtCutdown");
    // Fills in the full time at once. Otherwise the layout's text would stand until the first
    // tick, 0.2 seconds later.
    txtCutdown->text = ToText(static_cast<int>(gameControl->cutDownTime));
    CallLater("RefreshLastTime", kTickPeriod);
    if (excetingUi) Run(SlideInDelay(excetingUi));
    Run(SlideInDelay(imgCutdown));
}

void MissionUiControl::RefreshLastTime() {
    MissionController& mission = *gameController->Get<MissionController>();
    // Fractions are cut off, so 12.9 seconds left shows 12, and an overrun shows 0.
    const int remaining = std::max(0, static_cast<int>(mission.cutDownTime - mission.lastCutDownTime));
    const bool isAmple = static_cast<float>(remaining) >= mission.cutDownTime / 2;
    // With 30 seconds in all, 15 and more is ample, 5 to 14 is short and below 5 is critical.
    // Ample wins over critical: with 8 seconds in all, 4 is still ample and the warning waits for
    // 3.
    const bool isCritical = !isAmple && remaining < kCriticalBelow;
    txtCutdown->text = ToText(remaining);
    txtCutdown->color = isAmple ? TimeAmple() : isCritical ? TimeCritical() : TimeShort();

    // The exchange starts the flashing once, although this runs five times a second. The flag
    // lives in the mission, not in this HUD.
    if (isCritical && !std::exchange(mission.isTimeCritical, true)) AimTimeCritica();
    if (isCritical && remaining <= kCallOutFrom && !std::exchange(isCutdown, true))
        MusicManager::PlaySoundWithEvent(SoundEvent::cutdown);
    // Nothing in this method ends the chain, so the clock goes on ticking at 0 until it is stopped
    // from elsewhere.
    CallLater("RefreshLastTime", kTickPeriod);
}

void MissionUiControl::AimTimeCritica() {
    SetShown(imgTimeOutFade, true);
    // One flash takes 0.75 seconds, and seven take 5.25, a little more than the time left when the
    // warning starts.
    Tween::Sequence()
        .Append(imgTimeOutFade->FadeTo(1, 0.375f))
        .Append(imgTimeOutFade->FadeTo(0, 0.375f))
        .Loops(7);
}

// Only the flying text. The time itself has to be added by the caller.
void MissionUiControl::AddExtralTime(int addTime) {
    UIBaseManager::CreateFlyToTargetObjNoScale("extralTime", ChildOf(btmGameData, "offsetCutDown"),
                                               fmt::format("+{}", addTime), cvsGame, 1.5f, true);
}

// ---- Ways out

void MissionUiControl::ClickBtnRestart() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // The goal progress is reached through static calls, not through an object of this scene, so
    // it is reset explicitly before the scene loads again.
    GameLevTargetManager::ResetTargetData();
    DismissNativeAdv();
    SceneOperator::GotoScene("Loading");
    GameSDKManager::s_instance->HideBanner();
}

}  // namespace game
