/*
 * Shared ground for the match HUDs: it finds the match's objects, pops up the points of a shot,
 * handles the common buttons and moves panels and masks. A derived class calls JoinMatch first,
 * since HoldTarget and the pop-ups use the gameControl and cvsGame it stores. The button handlers
 * here play a sound, clear isGameUiClick where needed and pass on to virtual hooks such as
 * pauseGame and ResumeGame, which are empty in this class.
 */
#include "hud/GameUiBaseManager.h"

#include "engine/scene/Template.h"
#include "foundation/MusicManager.h"
#include "hud/ScorePopup.h"
#include "modes/prize/PrizeInfo.h"
#include "platform/GameSDKManager.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/ColorIndicators.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

constexpr float kPopupHeight = 100;
constexpr float kMaskAlpha = 166 / 255.0f;

}  // namespace

Color GameUiBaseManager::TimeAmple() {
    return Palette("clock-ample");
}

Color GameUiBaseManager::TimeShort() {
    return Palette("clock-short");
}

Color GameUiBaseManager::TimeCritical() {
    return Palette("clock-critical");
}

COMPONENT(GameUiBaseManager, Component) {
    FIELDS(topUi, btnPauseGame, gameController, panelMask, btnContinue, environmentManager, TryEquips,
           virualJoy, palPropBuy, giftChange, bottleChange, palGameProp, btnBullEye, btnNoWind, btnBoomin,
           tips);
    HANDLERS(ClickBtnBegan, ClickBtnCancel, ClickBtnPauseBegan, ClickBtnPauseEnd, ClickBtnResumeEnd,
             ClickBtnGoLogo, ClickDistanceHelp, ClickCloseDistanceHelp);
    HANDLERS(ClickBtnBulleyeBegan, ClickBtnBulleyeCancle, ClickBtnBulleye, ClickBtnNoWindBegan,
             ClickBtnNoWindCancle, ClickBtnNoWind, ClickBtnBoomInBegan, ClickBtnBoomInCancle, ClickBtnBoomIn);
}

// Goes from the scene's "SenceInit" object to the controller object and on to its GameControl.
// "SenceInit" has to be active by then, as the result of the search is used at once.
void GameUiBaseManager::JoinMatch() {
    UIBaseManager::UiInit();
    gameSenceInitor = Object::FindActive("SenceInit")->Get<GameSenceInitor>();
    gameController = gameSenceInitor->gameController;
    gameControl = gameController->Get<GameControl>();
    isGameUiClick = false;
    sizeScreen = Screen::Size();
    cvsGame = ChildOf(this, "cvsGame");
    // Not every HUD has a mask, so it may be null.
    if (panelMask) LightBackgroud(panelMask);
}

void GameUiBaseManager::HoldTarget(bool isHeld) {
    // Asked for on each call, so that the hold applies to the target in play at that moment.
    const Ref<TargetMovement> movement = gameControl->bridleManager->Movement();
    isHeld ? movement->PauseMove() : movement->ResumeMove();
}

// ---- Pop-ups over the range

void GameUiBaseManager::showPoint(int realScore, bool isSpecial) {
    Run(ShowPointDelay(realScore, isSpecial, cvsGame));
}

Routine GameUiBaseManager::ShowPointDelay(int realScore, bool isSpecial, Ref<Object> holder) {
    co_await NextFrame{};
    // A score of kBullsEye or more gets the picture alone, unless it is special. Then it is
    // written out like the others, but rises faster and goes after 1 s instead of 2.
    const bool isHigh = realScore >= BridleManager::kBullsEye;
    if (isHigh && !isSpecial) {
        Expire(UIBaseManager::ImageScaleOut("bulleye", holder, kPopupHeight, 0.3f), 1.2f);
        co_return;
    }
    // 7 gives "7 Point"; 0 and negative scores give "MISS".
    const std::string text = realScore <= 0 ? "MISS" : fmt::format("{} Point", realScore);
    const Widget popup =
        UIBaseManager::TextBtmMoveUp("imgPoint", holder, kPopupHeight, text, isHigh ? 0.3f : 0.5f);
    popup->Get<ScorePopup>()->Dress(realScore);
    Expire(popup, isHigh ? 1 : 2);
}

void GameUiBaseManager::ShowNoPrize() {
    // The "+500" is only a text; nothing is paid out here.
    Expire(UIBaseManager::TextBtmMoveUp("BtmEmptyGift", cvsGame, kPopupHeight, "+500", 0.5f), 2);
}

void GameUiBaseManager::SetSmallPrizeInfo(Widget smallPrizeAward, const PrizeInfo& prizeInfo) {
    UIBaseManager::RefreshPrizeImage(ChildOf<Image>(smallPrizeAward, "imgAward"), prizeInfo.awardType,
                                     prizeInfo.id);
    SetText(smallPrizeAward, "data", fmt::format("X{}", prizeInfo.count));
}

void GameUiBaseManager::Expire(Widget popup, float lifetime) {
    constexpr float kFadeTime = 0.25f;
    for (const Ref<Graphic>& graphic : popup->GetAll<Graphic>()) {
        graphic->FadeTo(0, kFadeTime).With(Ease::linear).Delayed(lifetime - kFadeTime);
    }
    popup->Destroy(lifetime);
}

// ---- Buttons

void GameUiBaseManager::ClickBtnPauseEnd() {
    // Released before the hook runs, so the press that opened the pause no longer holds the shot.
    isGameUiClick = false;
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyIn);
    pauseGame();
}

void GameUiBaseManager::ClickBtnResumeEnd() {
    MusicManager::PlaySoundWithEvent(SoundEvent::borderFlyOut);
    isGameUiClick = false;
    ResumeGame();
}

void GameUiBaseManager::ClickBtnGoLogo() {
    MusicManager::PlaySoundWithEvent(SoundEvent::back);
    BackUiLayer();
}

// True means the back key has been used up, so the caller must not go on to pause or resume with
// the same press.
bool GameUiBaseManager::CloseTopPopup() {
    const BorderInfo* top = UIBaseManager::GetCurBorderInfo();
    if (!top) return false;
    // Has to come before PopBorder, while the top entry is still the one being closed.
    if (top->name == "palDiamond") UIBaseManager::isTopBan = false;
    UIBaseManager::PopBorder();
    return true;
}

// ---- Panels

void GameUiBaseManager::MoveToTop(Widget ui, float endY) {
    Tween::StopAll(ui);  // The entrance takes longer, and would bring the panel back.
    // Unscaled time keeps the panel moving even when game time is slowed or stopped.
    Tween::LocalMoveY(ui, endY, 0.3f).With(Ease::inBack).Unscaled();
}

void GameUiBaseManager::MoveToCenter(Widget ui) {
    Tween::LocalMoveY(ui, 0, 0.5f).With(Ease::outBack).Unscaled();
}

void GameUiBaseManager::DarkBackgroud(Ref<Image> palMask) {
    // Darkness and blocking change together; a dark mask that let taps through would leave the HUD
    // beneath it usable.
    palMask->color.a = kMaskAlpha;
    palMask->blocks = true;
}

void GameUiBaseManager::LightBackgroud(Ref<Image> palMask) {
    palMask->color.a = 0;
    palMask->blocks = false;
}

void GameUiBaseManager::ShowTips() {
    if (tips) tips->Child(Random::Range(0, tips->ChildCount()))->Show();
}

void GameUiBaseManager::ShowOwnHead(Widget bar) {
    // Without a sign-in the bar keeps the picture it already has.
    if (!GameSDKManager::s_instance->isGoogleLogin) return;
    UIBaseManager::RefreshHeadImage(ChildOf<Image>(bar, "imghead"), TextrueIndex::selfHead);
}

// ---- Advertisements

void GameUiBaseManager::HideNativeAdv() {
    isShowNative = false;
    GameSDKManager::s_instance->HideNativeAds();
}

void GameUiBaseManager::DismissNativeAdv() {
    // The flag calls off an advertisement that is still on its way; the line below takes down one
    // that is already up.
    isCancleNative = true;
    if (isShowNative) HideNativeAdv();
}

// For leaving a match: the banner and native advertisement belong to the range, and so does its
// music.
void GameUiBaseManager::PrepareForMenus() {
    GameSDKManager::s_instance->HideBanner();
    DismissNativeAdv();
    MusicManager::PlayMenuMusic();
}

}  // namespace game
