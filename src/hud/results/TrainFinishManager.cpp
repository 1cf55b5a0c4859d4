/*
 * Plays the result of a training level in fixed steps: the score, the sliding board, the outcome,
 * the offers and last the buttons. The steps run on the first show only; later shows stop after
 * the common set-up. From there the player replays the level or returns to the map with
 * `curTrainLevel` moved on.
 */
#include "hud/results/TrainFinishManager.h"

#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {

COMPONENT(TrainFinishManager, TrainResultScreen) {
    HANDLERS(RetryGame, GoNextLev);
}

void TrainFinishManager::StartProc() {
    UIBaseManager::UiInit(palMask);
    if (std::exchange(isInit, true)) return;
    InitElem();
    imgBtmResult = ChildOf(Group(), "imgBtmResult");
    // The returned position is where `ShowSuccessStepByStep` slides the board, so it must be
    // stored before that routine starts.
    posEndResult = SendToStart(imgBtmResult);
    RefreshFinishData();
    Run(ShowSuccessStepByStep());
}

void TrainFinishManager::OnUpdate() {
    if (Input::BackPressed()) UIBaseManager::EspaseProc();
}

Routine TrainFinishManager::ShowSuccessStepByStep() {
    constexpr float kStepTime = 0.3f;
    co_await Seconds{0.1f};
    ShowScore(kStepTime);
    co_await Seconds{kStepTime};
    Tween::LocalMoveX(imgBtmResult, posEndResult.x, kStepTime);
    co_await Seconds{kStepTime};
    ShowResult(Ease::outCubic);
    co_await NextFrame{};
    ShowOffers();
    co_await Seconds{0.5f};
    ShowButtons();
}

void TrainFinishManager::ShowOffers() {
    constexpr int kClassicGuideLevel = 3;
    // The guide takes precedence: when it opens, the level-up check is skipped.
    if (GameDataManager::curTrainLevel == kClassicGuideLevel && IsPassed() &&
        !GameDataManager::isGuidClassic) {
        PushGuide("palClassicGuid");
    } else if (!CheckLevelUp() && !IsPassed()) {
        CheckTryEquip();
    }
}

void TrainFinishManager::ShowButtons() {
    TrainResultScreen::ShowButtons();
    // A retry takes no strength here, yet the button works only while at least 1 is left.
    btnRetry->interactable = GameDataManager::strenth > 0;
}

void TrainFinishManager::RetryGame() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    PlayLevel();
}

void TrainFinishManager::GoNextLev() {
    ++GameDataManager::curTrainLevel;
    GameLevTargetManager::ResetTargetData();
    UIBaseManager::BackAndHideCvs(true);
}

}  // namespace game
