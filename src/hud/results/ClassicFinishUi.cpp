/*
 * Runs the result screen of a duel along two tracks. On the first, the panels make room, the pot
 * slides in and `ShowAward` leads on to the offers and buttons. On the second, timers play the
 * rival: `isSameOppent` says whether they are still there and `isOpponentReady` whether they have
 * agreed. A paid rematch sets `isStarting`, which keeps the rival from leaving, and `ReplayDelay`
 * then waits for their consent before it starts the match.
 */
#include "hud/results/ClassicFinishUi.h"

#include "economy/equipment/EquipPush.h"
#include "economy/equipment/EquipUnlockEvent.h"
#include "foundation/GameDataManager.h"
#include "modes/ArenaData.h"
#include "modes/DuelMode.h"
#include "modes/GameDentargBase.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr int kWinsWithoutAds = 3;

}  // namespace

COMPONENT(ClassicFinishUi, DuelResultScreen) {
    FIELDS(btmAward, refObjForPlayer1, refObjForPlayer2, btnRematch, btnPlayAgain, btmWaitingGame,
           equipUnlockEvent);
    HANDLERS(ClickPlayWithSameOpponent, ClickOpponetLeave);
}

int ClassicFinishUi::GetReward() const {
    return Mode().CurArena().reward;
}

void ClassicFinishUi::StartProc() {
    // The buttons stay hidden during the build-up; `ShowPlayAgain` decides on them when the coin
    // arrives.
    HideRematchButtons();
    SetText(btmAward, "txtAward", GetAward());
    SetText(btnRematch, "txtFee", GetFee());
    SetText(btnPlayAgain, "txtFee", GetFee());
    CheckPlayAgain();
    Run(GiveAwardRoad());
    ShowInterstitial();
}

void ClassicFinishUi::ShowInterstitial() {
    // Wins of both modes count together: 2 + 1 = 3 still shows no ad, 2 + 2 = 4 does.
    if (GameDataManager::classicWinCount + GameDataManager::rushWinCount > kWinsWithoutAds) {
        GameSDKManager::s_instance->ShowInterstitial();
    } else {
        Log::Warning("not showInterstitial");
    }
}

Routine ClassicFinishUi::GiveAwardRoad() {
    co_await Seconds{1};
    UIBaseManager::LocalMoveTo(imgBtmPlayer1, refObjForPlayer1->LocalPosition(), 0.5f, Ease::outBack);
    UIBaseManager::LocalMoveTo(imgBtmPlayer2, refObjForPlayer2->LocalPosition(), 0.5f, Ease::outBack);
    co_await Seconds{0.4f};
    co_await AwardRunOut();
}

Routine ClassicFinishUi::AwardRunOut() {
    Tween::LocalMoveX(btmAward, 0, 0.3f).With(Ease::outBack);
    co_await Seconds{0.8f};
    ShowAward();
    // A draw goes on to the diamonds just as a win does.
    if (result == GameResult::fail) co_return;
    co_await UIBaseManager::ShowAwardCountDelay(0.5f, HeadOf(true), AwardType::diamond, GetReward(),
                                                {-120, 0, 0});
}

// ---- Offers: one at most

void ClassicFinishUi::CheckEquipPush() {
    if (result != GameResult::fail) return CheckEquipPushWhenWin();
    // Each check runs only if the one before it returned false, which keeps the offers from piling
    // up.
    if (!CheckLevelUp() && !tryEquipPush->CheckPush()) UIBaseManager::CheckFailedPushEquip(this);
}

void ClassicFinishUi::CheckEquipPushWhenWin() {
    // The condition shared by both modes is tried before the mode's own, and the first hit ends
    // the search, skipping the level-up check too.
    for (const EquipUnlockCond cond : {EquipUnlockCond::winMulti, OwnUnlockCond()}) {
        if (equipUnlockEvent->CheckNewEquipUnlock(cond)) return;
    }
    CheckLevelUp();
}

EquipUnlockCond ClassicFinishUi::OwnUnlockCond() const {
    return EquipUnlockCond::winClassic;
}

// ---- The rival

GameDentargBase& ClassicFinishUi::GetAiMatch() const {
    return Mode().Rival();
}

void ClassicFinishUi::CheckPlayAgain() {
    const bool isWilling = Random::Between(0, 1) == 1;
    // A combined count of 0 or 1 is taken as the first match, after which the rival never stays;
    // from 2 on, `isWilling` alone decides.
    const bool isFirstMatch = GameDataManager::classicPlayCount + GameDataManager::rushPlayCount < 2;
    GetAiMatch().isSameOppent = isWilling && !isFirstMatch;
    if (!GetAiMatch().isSameOppent) return;
    Run(OppentLeave(Random::Float(6, 60)));
    Run(OppententReady(Random::Float(3, 9)));
}

// The rival's timers ended when the screen was hidden.
void ClassicFinishUi::CheckOpponetWait() {
    // A search begun meanwhile has sent this rival away: a rematch would be paid for and never start.
    if (!GetAiMatch().isSameOppent) return SetShown(btnPlayAgain, false);
    Run(OppentLeave(Random::Float(6, 20)));
    Run(OppententReady(0));
}

Routine ClassicFinishUi::OppententReady(float delay) {
    co_await Seconds{delay};
    isOpponentReady = true;
    SetStatus(false, "Ready", "ready");
}

Routine ClassicFinishUi::OppentLeave(float delay) {
    co_await Seconds{delay};
    // Once the rematch is paid for, the rival must stay, or `ReplayDelay` would start a match
    // against someone who has left.
    if (isStarting) co_return;
    // `ShowPlayAgain` and `CheckOpponetWait` read this flag, so the rematch stays closed on later
    // shows as well.
    GetAiMatch().isSameOppent = false;
    SetShown(btnPlayAgain, false);
    SetLeaveStatus();
    // An offer may still be open, and the top of the stack must be the pop-up in front.
    BringToFront(ChildOf(object().Parent(), "palOpponentLeave"));
    UIBaseManager::PushBorder("palOpponentLeave", BorderShowMode::scaleUp);
}

void ClassicFinishUi::SetLeaveStatus() {
    isOpponentReady = false;
    SetStatus(false, "Leave", "player-left");
}

void ClassicFinishUi::ClickOpponetLeave() {
    UIBaseManager::PopBorder();
}

// ---- Playing again. The gold may have been spent in the shop since the buttons appeared.

void ClassicFinishUi::ShowPlayAgain() {
    SetShown(btnRematch, CanPayFee());
    SetShown(btnPlayAgain, CanPayFee() && GetAiMatch().isSameOppent);
}

void ClassicFinishUi::HideRematchButtons() {
    SetShown(btnRematch, false);
    SetShown(btnPlayAgain, false);
}

void ClassicFinishUi::ReOrder() const {
    Mode().DrawPlayOrder();
}

void ClassicFinishUi::ClickBtnPlayAgain() {
    if (!CanPayFee()) return HideRematchButtons();
    ReOrder();
    DuelResultScreen::ClickBtnPlayAgain();
}

void ClassicFinishUi::ClickPlayWithSameOpponent() {
    // Hidden before the payment is tried, so a refusal for lack of gold also leaves no button to
    // press.
    HideRematchButtons();
    // `isStarting` is tested first, so a second click returns before `ChangeGold` can take the fee
    // again.
    if (isStarting || !GameDataManager::ChangeGold(-GetFee())) return;
    // Set before the routines start, because `OppentLeave` may wake at any time from now on.
    isStarting = true;
    ReOrder();
    SetStatus(true, "Ready", "ready");
    Run(ShowWaitingNewGameWithSameOpponent());
    Run(ReplayDelay());
}

Routine ClassicFinishUi::ShowWaitingNewGameWithSameOpponent() {
    co_await Seconds{0.1f};
    btmWaitingGame->Show();
}

Routine ClassicFinishUi::ReplayDelay() {
    // The wait comes before the test, so even a rival who is ready already takes 0.1 s; otherwise
    // the loop polls until `OppententReady` sets the flag.
    do {
        co_await Seconds{0.1f};
    } while (!isOpponentReady);
    GetAiMatch().ResetAiData();
    // Once this screen is off the stack, a step back would drop the one below it.
    AllowBack(false);
    UIBaseManager::RemoveCurUI();
    co_await DuelMode::StartGameDelay(0.5f);
}

// ---- Rush

COMPONENT(RushFinishUi, ClassicFinishUi) {}

const DuelMode& RushFinishUi::Mode() const {
    return DuelMode::Rush();
}

EquipUnlockCond RushFinishUi::OwnUnlockCond() const {
    return EquipUnlockCond::winTime;
}

}  // namespace game
