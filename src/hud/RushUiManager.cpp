/*
 * Drives the HUD of a timed race on top of what VersusUiManager shares. Scores and elapsed time
 * are read from RushDataManager, so that has to be up to date before a plate or the clock is
 * refreshed. ReadyForGame plays the start signal; BeginRefreshLastTime starts the clock, which
 * then keeps rescheduling itself until the controller's isCutDown is off.
 */
#include "hud/RushUiManager.h"

#include "engine/scene/Template.h"
#include "foundation/GameConfig.h"
#include "foundation/MusicManager.h"
#include "hud/Entrances.h"
#include "hud/ExcetingUi.h"
#include "modes/rush/RushControl.h"
#include "modes/rush/RushDataManager.h"
#include "modes/rush/RushDentargMatch.h"
#include "platform/GameSDKManager.h"

namespace game {
namespace {

using Race = RushDataManager;

constexpr float kClockPeriod = 0.2f;
// In whole seconds left
constexpr float kHurryBelow = 8;
constexpr float kCountdownFrom = 2;

}  // namespace

COMPONENT(RushUiManager, VersusUiManager) {
    FIELDS(imgReady, imgTime, palFinishProm, rivalPoints, excetingUi);
    // BeginRefreshLastTime asks for this method by its name, so it has to be listed here.
    HANDLERS(RefreshLastTime);
}

const ArenaData& RushUiManager::Arena() const {
    return *Race::GetCurRushData();
}

const GameDentargBase& RushUiManager::Rival() const {
    return RushDentargMatch::GetInstance();
}

// ---- The score board

void RushUiManager::LoadGameBorder() {
    VersusUiManager::LoadGameBorder();
    SetText(imgTime, "txtCutdown", static_cast<int>(GameConfig::rushTotalTime));
    ResetDistanceShow(Race::GetCurRushData()->distBridle);
}

void RushUiManager::ResetScore() {
    for (const Ref<Image>& plate : {btmPlayer1, btmPlayer2}) SetText(plate, "btmNormRoud/txtScore", 0);
}

void RushUiManager::RecordScore(bool isSelf) {
    SetText(PlateOf(isSelf), "btmNormRoud/txtScore", Race::GetScore(isSelf));
}

// ---- The start

void RushUiManager::ReadyForGame() {
    Run(AnnounceStart());
    if (excetingUi) Run(SlideInDelay(excetingUi));
    Run(SlideInDelay(imgTime));
}

Routine RushUiManager::AnnounceStart() {
    co_await NextFrame{};
    MusicManager::PlaySoundWithEvent(SoundEvent::ready);
    Announce("READY");
    co_await Seconds{1};
    MusicManager::PlaySoundWithEvent(SoundEvent::go);
    Announce("GO!");
    co_await Seconds{1};
    SetShown(imgReady, false);
}

void RushUiManager::Announce(std::string word) {
    SetShown(imgReady, true);
    const Ref<Text> text = ChildOf<Text>(imgReady, "txtReady");
    SetText(imgReady, "txtReady", std::move(word));
    Tween::StopAll(text->object());  // The last word's fade ends in this very frame, and would hide this one.
    // Also brings back the opacity that the last word's fade took away.
    text->color = Palette("white");
    text->object().SetLocalScale(0.1f);
    // The 0.3 s pop and the 0.7 s fade fill the second that AnnounceStart gives each word.
    Tween::Sequence()
        .Append(Tween::Scale(text->object(), 1, 0.3f).With(Ease::outBack))
        .Append(text->FadeTo(0, 0.7f).With(Ease::inExpo));
}

// ---- The clock

void RushUiManager::BeginRefreshLastTime() {
    CallLater("RefreshLastTime", kClockPeriod);
}

void RushUiManager::RefreshLastTime() {
    // rushLastTime is the time already run. Rounding down decides when the steps come: with 7.9 s
    // to go, left is 7 and the clock turns critical; with 2.9 s it is 2 and the countdown sounds.
    // Past the end it stays at 0.
    const float left = std::max(0.f, std::floor(GameConfig::rushTotalTime - Race::rushLastTime));
    const bool isCritical = left < kHurryBelow;
    SetText(imgTime, "txtCutdown", static_cast<int>(left));
    ChildOf<Text>(imgTime, "txtCutdown")->color = left >= GameConfig::rushTotalTime / 2 ? TimeAmple()
                                                  : isCritical                          ? TimeCritical()
                                                                                        : TimeShort();
    if (isCritical) AimTimeCritica();
    // The flag is raised only once the first test holds, so the sound plays on the first such tick
    // and not again every 0.2 s.
    if (left <= kCountdownFrom && !std::exchange(isCutdown, true))
        MusicManager::PlaySoundWithEvent(SoundEvent::cutdown);
    if (gameControl.As<RushControl>()->isCutDown) BeginRefreshLastTime();
}

// ---- The end

void RushUiManager::ShowFinishProc() {
    Run(ShowFinishBanner(palFinishProm));
}

void RushUiManager::pauseGame() {
    VersusUiManager::pauseGame();
    GameSDKManager::s_instance->ShowInterstitial();
}

void RushUiManager::BackUiLayer() {
    if (gameControl->HasEnded()) return;  // The race has been run, and is about to be paid.
    gameControl->CheckHasAsync("cvsRushSelect");
    Forfeit();
}

}  // namespace game
