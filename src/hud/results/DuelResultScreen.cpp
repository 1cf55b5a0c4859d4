/*
 * Carries a duel's result screen from its first show to the player's way out. `OnShown` reads the
 * arena and the outcome once, fills the panels and starts the subclass's `StartProc`. When that
 * build-up calls `ShowAward`, the coins fly, and the offers, the buttons and the way back follow
 * as they arrive. Two fields steer nearly everything: `result`, seen from the player's side, and
 * `self`, which tells whose head block is whose. Later shows only restore the mode and arena and
 * go to `ShowAgain`.
 */
#include "hud/results/DuelResultScreen.h"

#include "economy/equipment/EquipPush.h"
#include "engine/scene/Template.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameEventManager.h"
#include "foundation/MusicManager.h"
#include "hud/MatchPlayers.h"
#include "modes/ArenaData.h"
#include "modes/DuelMode.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

using enum GameResult;

/// When a coin is about to reach its head.
constexpr float kCoinArrival = 0.8f;

void ShowOutcome(Ref<Text> text, GameResult outcome) {
    text->text = outcome == win ? "WIN" : outcome == draw ? "DRAW" : "LOSE";
    text->color = Palette(outcome == win ? "white" : outcome == draw ? "duel-drawn" : "duel-lost");
}

// A draw is its own opposite.
GameResult Opposite(GameResult outcome) {
    return outcome == win ? fail : outcome == fail ? win : draw;
}

Routine ShowWinParticle(float delay, Ref<Object> head) {
    co_await Seconds{delay};
    SetShown(head, "imgWinFlag/tx_dz_hs", true);
}

void PlayWinRewardSound() {
    MusicManager::PlaySoundWithEvent(SoundEvent::reward);
}

}  // namespace

COMPONENT(DuelResultScreen, Component) {
    FIELDS(btmResult, imgBtmPlayer1, imgBtmPlayer2, btmHead1, btmHead2, imgAward, imgAwardOther, btnBack,
           palMask, tryEquipPush);
    HANDLERS(ClickBtnBack, ClickBtnPlayAgain);
}

const DuelMode& DuelResultScreen::Mode() const {
    return DuelMode::Classic();
}

GameResult DuelResultScreen::GetResult() const {
    return Mode().Result();
}

int DuelResultScreen::GetPlayerScore(bool isSelf) const {
    return Mode().Score(isSelf);
}

int DuelResultScreen::GetFee() const {
    return Mode().CurArena().fee;
}

bool DuelResultScreen::CanPayFee() const {
    return GameDataManager::gold >= GetFee();
}

void DuelResultScreen::OnShown() {
    // The way back from the shop may have led through a selection screen, which sets a mode and an arena.
    GameDataManager::gameMode = Mode().gameMode;
    UIBaseManager::UiInit(palMask);
    // The exchange sets the flag and returns its old value, so the first show passes on and later
    // ones stop here.
    if (std::exchange(isInit, true)) {
        // `GetFee` reads the current arena, so the one of this match must be chosen again before
        // `ShowAgain` looks at prices.
        Mode().ChooseLevel(arena);
        return ShowAgain();
    }

    // Kept for later shows, when another arena may be the current one.
    arena = Mode().CurLevel();
    result = GetResult();
    // A draw shares the sound of a win.
    Run(MusicManager::PlaySoundWithEvent(0.1f,
                                         result == fail ? SoundEvent::classicLose : SoundEvent::classicWin));
    // Must run before anything that calls `HeadOf`, since it sets `self`; with the default of 1, a
    // player who shot second would get the rival's block.
    InitData();
    After(0, [this] { SlideByWidth(btmResult, kRight); });
    After(0.3f, [this] { PlayWhoWin(); });
    StartProc();
}

void DuelResultScreen::OnUpdate() {
    if (isCanBack && Input::BackPressed()) UIBaseManager::EspaseProc();
}

// ---- The panels

void DuelResultScreen::InitData() {
    self = Mode().CurArena().self;
    // Both the button and the back key stay off until `ShowPlayAgainDelay` ends, so the build-up
    // can't be left halfway.
    AllowBack(false);
    ShowOutcome(ChildOf<Text>(btmResult, "txtResult"), result);
    // Only a win wears the winner's gold.
    SetSprite(btmResult, "imgRibbon",
              result == win    ? "kit/ribbon-gold"
              : result == draw ? "kit/ribbon-blue"
                               : "kit/ribbon-grey");
    InitPlayerData(true);
    InitPlayerData(false);
}

void DuelResultScreen::InitPlayerData(bool isSelf) {
    const Ref<Object> head = HeadOf(isSelf);
    SetText(head, "txtName", MatchPlayers::Name(isSelf));
    MatchPlayers::ShowPictures(head, isSelf, Mode().Rival(), this);
    ShowOutcome(ChildOf<Text>(head, "txtStatus"), isSelf ? result : Opposite(result));
    // With `self` = 2, `HeadOf(true)` compares true with false and yields `btmHead2`, so the
    // player's score goes to `imgBtmPlayer2`.
    SetText(head == btmHead1 ? imgBtmPlayer1 : imgBtmPlayer2, "txtWinCount", GetPlayerScore(isSelf));
}

void DuelResultScreen::SetStatus(bool isSelf, std::string_view word, std::string_view color) {
    const Ref<Text> status = ChildOf<Text>(HeadOf(isSelf), "txtStatus");
    status->text = word;
    status->color = Palette(color);
}

// ---- The award

void DuelResultScreen::PlayWhoWin() {
    // In a draw `WinnersHead` is the player's, so the rival's flag needs the extra call below.
    UIBaseManager::FadeInAndScale(ChildOf(WinnersHead(), "imgWinFlag"), 0.3f);
    if (result == draw) UIBaseManager::FadeInAndScale(ChildOf(HeadOf(false), "imgWinFlag"), 0.3f);
}

void DuelResultScreen::ShowAward() {
    ShowSendAward();
    if (result == draw) ShowSendOtherAward();
    // Offers and buttons wait for the same moment, when the coin is about to land.
    After(kCoinArrival, [this] { CheckEquipPush(); });
    Run(ShowPlayAgainDelay(kCoinArrival));
}

Routine DuelResultScreen::ShowPlayAgainDelay(float delay) {
    co_await Seconds{delay};
    ShowPlayAgain();
    AllowBack(true);
}

void DuelResultScreen::ShowSendAward() {
    SendCoin(Tween::Sequence(), imgAward, WinnersHead());
}

void DuelResultScreen::ShowSendOtherAward() {
    // `SendCoin` shows the coin at once, so it must be transparent beforehand for the 0.3 s fade
    // to bring it in.
    imgAwardOther->color.a = 0;
    SendCoin(Tween::Sequence().Append(imgAwardOther->FadeTo(1, 0.3f)), imgAwardOther, HeadOf(false));
}

void DuelResultScreen::SendCoin(Tween sequence, Ref<Image> coin, Ref<Object> head) {
    const Widget flyer = coin;
    flyer->Show();
    // Joined tweens run side by side: the coin swells while it drifts 50 to the left, then shrinks
    // and fades on its 0.5 s flight to the head.
    sequence.Append(Tween::Scale(flyer, 1.2f, 0.3f))
        .Join(Tween::LocalMoveX(flyer, flyer->LocalPosition().x - 50, 0.5f))
        .Append(Tween::Scale(flyer, 0.1f, 0.5f).With(Ease::inQuad))
        .Join(coin->FadeTo(0, 0.5f).With(Ease::inQuad))
        .Join(Tween::Move(flyer, head->Position(), 0.5f))
        .Then(this, PlayWinRewardSound);
    Run(ShowWinParticle(kCoinArrival, head));
}

bool DuelResultScreen::CheckLevelUp() {
    return GameEventManager::CheckHasEvent(GameEventType::levup, object().Get<GameEventSubscriber>());
}

// ---- Ways out

void DuelResultScreen::AllowBack(bool isAllowed) {
    // `OnUpdate` tests this flag for the back key, so key and button are always switched together.
    isCanBack = isAllowed;
    SetShown(btnBack, isAllowed);
}

void DuelResultScreen::ClickBtnBack() {
    UIBaseManager::BackAndHideCvs(false);
}

void DuelResultScreen::ClickBtnPlayAgain() {
    // This screen leaves the stack first, so that the matching canvas takes its place instead of
    // lying on top of it.
    UIBaseManager::RemoveCurUI();
    UIBaseManager::PushAndGotoCvs(Mode().matchingCanvas);
}

}  // namespace game
