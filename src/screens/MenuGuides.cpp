/*
 * Handles the taps on three kinds of small pop-up: an invitation to a mode, a request for a rating
 * and a pointer to the training map. Each handler closes its pop-up first and only then changes
 * the stack of screens, the game mode or the screen shown. What the player has already answered is
 * recorded in GameDataManager.
 */
#include "screens/MenuGuides.h"

#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr int kFirstRatingLevel = 5;
constexpr int kLastRatingLevel = 9;

/// Takes the training result and the map off the stack, so that going back leads to the main menu.
void LeaveTrainingFor(GameMode mode) {
    UIBaseManager::RemoveCurUI();
    UIBaseManager::RemoveCurUI();
    GameDataManager::gameMode = mode;
}

}  // namespace

COMPONENT(GameGuid, Component) {
    FIELDS(imgProm);
    HANDLERS(ClickBtnClassic, ClickBtnClose, ClickBtnChallenge, ClickBtnCloseChallenge);
}

void GameGuid::ShowGuid() {
    if (imgProm) BobHint(imgProm);
}

void GameGuid::ClickBtnClassic() {
    // Closing also marks the guide as finished, so accepting the invitation counts the same as
    // dismissing it.
    ClickBtnClose();
    LeaveTrainingFor(GameMode::classicsolo);
    // Only puts the selection screen on the stack, beneath the match screen, so that going back
    // from the match leads to it.
    UIBaseManager::PushUiName("cvsClassicSelect");
    UIBaseManager::PushAndGotoCvs("cvsClassicMatch");
}

void GameGuid::ClickBtnClose() {
    GameDataManager::FinishClassicGuid();
    UIBaseManager::PopRemoveBorder();
}

void GameGuid::ClickBtnChallenge() {
    ClickBtnCloseChallenge();
    LeaveTrainingFor(GameMode::mission);
    UIBaseManager::PushAndGotoCvs("cvsMissionSelect");
}

void GameGuid::ClickBtnCloseChallenge() {
    GameDataManager::FinishChallengeGuid();
    UIBaseManager::PopRemoveBorder();
}

COMPONENT(PlayerLike, Component) {
    HANDLERS(ClickLike, ClickClose);
}

void PlayerLike::ClickLike() {
    if (std::exchange(isRate, true)) return;
    Log::Warning("GoogleLike now");
    const int level = GameDataManager::curTrainLevel;
    // Accepting is recorded at levels 5 and 9 only.
    if (level == kFirstRatingLevel || level == kLastRatingLevel) GameDataManager::SetRate();
    UIBaseManager::PopRemoveBorder();
    Run(GotoLikeDelay());
}

Routine PlayerLike::GotoLikeDelay() {
    co_await Seconds{0.5f};
    GameSDKManager::s_instance->GoogleLike();
}

void PlayerLike::RateOrNot() {
    // Declining at level 5 records nothing, which leaves room to ask again; declining at level 9
    // is recorded just as accepting is.
    if (GameDataManager::curTrainLevel == kLastRatingLevel) GameDataManager::SetRate();
    UIBaseManager::PopRemoveBorder();
}

COMPONENT(ModeUnlock, Component) {
    HANDLERS(ClickBtnTraining, ClickBtnClose);
}

void ModeUnlock::ClickBtnTraining() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Further taps are ignored until UnlockClickDelay lifts the lock after 1.5 seconds, so the map
    // is not pushed twice.
    if (std::exchange(isClicking, true)) return;
    Run(UnlockClickDelay());
    UIBaseManager::PopRemoveBorder();
    GameDataManager::gameMode = GameMode::train;
    UIBaseManager::PushAndGotoCvs("cvsTrainSelect");
}

Routine ModeUnlock::UnlockClickDelay() {
    co_await Seconds{1.5f};
    isClicking = false;
}

void ModeUnlock::ClickBtnClose() {
    UIBaseManager::PopRemoveBorder();
}

}  // namespace game
