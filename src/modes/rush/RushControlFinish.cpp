// From the bell to the result screen.
#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/DailyDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/PublicFunction.h"
#include "hud/RushUiManager.h"
#include "modes/DuelMode.h"
#include "modes/MatchAwards.h"
#include "modes/rush/RushControl.h"
#include "modes/rush/RushDataManager.h"
#include "modes/rush/RushDentargMatch.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/UIBaseManager.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

using Player = GameDataManager;
using Race = RushDataManager;

/// Arrows that are in the air at the bell land within this time, and count.
constexpr float kBannerTime = 2;
constexpr int kRushBonusSource = 6;

}  // namespace

// Counts the race as completed whatever its result, since the scores are compared only later, in
// SettleRace.
void RushControl::FinishGame() {
    MusicManager::PlaySoundWithEvent(SoundEvent::finish);
    EquipDataManager::CheckIsTryOnce();
    DailyDataManager::AddCompPercetCount(TaskType::completeRush, 1);
    // Arrows still in the air now come down on a standing target.
    bridleManager->Movement()->PauseMove();
    status = ShootStatus::waitForOver;
    Run(OverRushGameDelay());
}

Routine RushControl::OverRushGameDelay() {
    rushUiManager->ShowFinishProc();
    UIBaseManager::PushUiName("cvsRushFinish");
    co_await Seconds{kBannerTime};
    // When this check fails the race stays unsettled, with no result, gold or experience, but the
    // steps below still close it.
    if (CDManager::CanSumbitScore())
        SettleRace();
    else
        Log::Error("multidata is invalid");
    GameSDKManager::s_instance->HideBanner();
    OverRushGame();
}

void RushControl::SettleRace() {
    if (Race::selfScore > Player::bestRushScore)
        Player::SetStaticData(GameStasticsType::rushBestScore, Race::selfScore);

    // A win pays this in full, a draw three quarters and a loss half, rounded down. With 15 these
    // are 15, 11 and 7; multiplying before dividing keeps the draw's share exact until the last
    // step.
    const int exp = MatchAwards::Exp(Race::curLevel);
    if (Race::selfScore > Race::otherScore) {
        // The result has to be set before the award, because AwardUnbeaten reads it to tell a win
        // from a draw.
        Race::gameResult = GameResult::win;
        AwardUnbeaten(MatchAwards::Gold(Arena().fee), exp);
    } else if (Race::selfScore == Race::otherScore) {
        Race::gameResult = GameResult::draw;
        // A draw pays the arena's fee itself, not the winner's gold worked out from it.
        AwardUnbeaten(Arena().fee, exp * 3 / 4);
    } else {
        Race::gameResult = GameResult::fail;
        Player::ChangeExp(exp / 2);
        Player::SetStaticData(GameStasticsType::winSteak, 0);
        ++Player::gameFailedTime;
    }

    const bool isUnbeaten = Race::gameResult != GameResult::fail;
    // Closes the level event that StartProc opened with 1: here 2 stands for a win or draw and 3
    // for a loss.
    UmengTrack::Track(UmengTrack::Level, isUnbeaten ? 2 : 3, Arena().umengID);
    RushDentargMatch::GetInstance().BalanceEvaluate(isUnbeaten);
    TrackRoundScore();
}

/// A draw counts as a win, in all but the gold.
void RushControl::AwardUnbeaten(int gold, int exp) {
    const bool isWon = Race::gameResult == GameResult::win;
    Player::ChangeDiamond(Arena().reward);
    Player::ChangeGold(gold);
    Player::ChangeExp(exp);
    Player::SetStaticData(GameStasticsType::rushsWin, Player::rushWinCount + 1);
    Player::SetStaticData(GameStasticsType::winSteak, Player::winSteakCount + 1);
    // Only half of a win's gold enters the running total: a win that pays 200 adds 100. A draw
    // adds nothing.
    if (isWon) RecordWinnings(gold / 2);
    DailyDataManager::AddCompPercetCount(TaskType::winGameTimes, 1);
    // These checks follow the counter updates, so a condition that reads those counters includes
    // this race. The gold condition is checked only after a win, as only a win moves that total.
    EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::winTime);
    EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::winMulti);
    if (isWon) EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::winMultiGold);
    UmengTrack::Track(UmengTrack::Bonus, kRushBonusSource, {}, {}, static_cast<float>(gold));
}

void RushControl::RecordWinnings(int gold) {
    // The total stops at its maximum instead of wrapping round. It is stored first because the
    // line below submits the whole total, not this race's gain.
    Player::SetStaticData(GameStasticsType::timeWinGold, SaturatingAdd(Player::timeWinGold, gold));
    GameSDKManager::s_instance->BeginSumbitGGPScoreProc(Player::timeWinGold, DuelMode::Rush().board);
    CDManager::SetLastSumbitScoreTime();
}

void RushControl::TrackRoundScore() {
    UmengTrack::Track(UmengTrack::gameScore, Race::selfScore, fmt::format("time_score_{}", Race::curLevel),
                      ToText(Race::selfScore));
}

void RushControl::OverRushGame() {
    MusicManager::PlayMenuMusic();
    // Set last, once the result and awards are in place, because it moves the game on to its final
    // state.
    status = ShootStatus::gameOver;
}

}  // namespace game
