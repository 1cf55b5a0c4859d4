// From the end of an exchange to the end of the match.
#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/DailyDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/PublicFunction.h"
#include "hud/ClassicUiManager.h"
#include "modes/DuelMode.h"
#include "modes/MatchAwards.h"
#include "modes/classic/ClassicControl.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameSenceInitor.h"

namespace game {
namespace {

using Match = ClassicDataManager;

// Sets 1 to 3 are ordinary ones, and 4 stands for the shoot-off.
constexpr int kLastSet = Match::kShootOff - 1;
constexpr int kClassicBonusSource = 5;

}  // namespace

void ClassicControl::NextArrowPrapre() {
    comleteCount = 0;
    // Clearing isOtherAimPrepare makes the rival choose a new landing point on its next turn.
    isEnterBridle = isOtherAimPrepare = false;
    // One exchange uses one arrow from each shooter, so the count drops once for both. A set of
    // two goes from 2 to 1 and passes the turn, then to 0 and is judged.
    --Match::arrowCount;
    GotoNextArrow();
    if (Match::arrowCount >= 1)
        PassTurn();
    else
        JudgeRound();
}

void ClassicControl::GotoNextArrow() {
    senceInitor->ResetShooters();
}

void ClassicControl::JudgeRound() {
    const GameResult result = Match::CalRoundResult();
    // A drawn set leaves the balance as it was.
    if (result != GameResult::draw) winCount += result == GameResult::win ? 1 : -1;

    if (Match::IsShootOff()) {
        Match::gameResult = result;
        // A drawn shoot-off skips both the result display and the tracking. NextRoundPrapre finds
        // the balance still level and starts another.
        if (result == GameResult::draw) return setShootStatus(ShootStatus::nextRound);
        classicUiManager->ShowOverTimeResult(result);
    } else {
        classicUiManager->ShowRoundResult(result);
    }
    TrackRoundScore();
    status = ShootStatus::judgeWhoWin;
    ChangeShootStatutsDelay();
}

void ClassicControl::TrackRoundScore() {
    const std::string label = fmt::format("classic_score_{}_set{}", Match::curLevel, Match::gameRound);
    if (Match::IsShootOff()) {
        const float distance = Match::GetExtalDist(true);
        // The distance is sent in whole hundredths, rounded down: 0.237 becomes 23. A shooter
        // without a hit has -1, which becomes -100.
        UmengTrack::Track(UmengTrack::gameScore, static_cast<int>(std::floor(distance * 100)), label,
                          ToText(distance));
    } else {
        UmengTrack::Track(UmengTrack::gameScore, Match::GetScore(true), label, ToText(Match::GetScore(true)));
    }
}

/// The sets that are left could not make up the difference. A shoot-off begins level and counts as a set.
bool ClassicControl::IsMatchDecided() const {
    // After set 2 one set is left, so a balance of 2 decides the match but 1 does not. After set 3
    // any lead is enough. In a shoot-off the difference would be -1, and the floor of 0 keeps a
    // level balance undecided.
    return std::abs(winCount) > std::max(0, kLastSet - Match::gameRound);
}

void ClassicControl::NextRoundPrapre() {
    if (IsMatchDecided()) {
        // The balance cannot be 0 here, so a match never ends in a draw.
        Match::gameResult = winCount > 0 ? GameResult::win : GameResult::fail;
        status = ShootStatus::finish;
        return;
    }

    // This has to be read before ResetRoundData, which moves set 3 on to 4; read afterwards, the
    // first shoot-off would pass for a repeat.
    const bool isRepeat = Match::IsShootOff();
    Match::ResetRoundData();
    // A repeated shoot-off keeps the targets where they are.
    if (!isRepeat) {
        senceInitor->ResetBridlesForClassic();
        ResetCurBridle();
    }
    environmentManager->ResetWindParam(0);
    classicUiManager->ResetScore();
    classicUiManager->SetRound();

    // Ordinary sets and repeats start at once. The first shoot-off waits for the countdown, and
    // OverTimeEndProc then passes the turn.
    if (isRepeat || !Match::IsShootOff()) return PassTurn();
    status = ShootStatus::overTimePrepaer;
    classicUiManager->OverTimePrepare();
}

// ---- The end

void ClassicControl::FinishGame() {
    EquipDataManager::CheckIsTryOnce();
    // If this check fails, the match still closes below, but gold, experience, statistics and the
    // rival's balancing are all left untouched.
    if (CDManager::CanSumbitScore())
        SettleMatch(Match::gameResult == GameResult::win);
    else
        Log::Error("multidata is invalid");

    GameSDKManager::s_instance->HideBanner();
    MusicManager::PlayMenuMusic();
    classicUiManager->OverGame();
    status = ShootStatus::gameOver;
}

void ClassicControl::SettleMatch(bool isWon) {
    DailyDataManager::AddCompPercetCount(TaskType::completeClassic, 1);
    const int exp = MatchAwards::Exp(Match::curLevel);

    MusicManager::PlaySoundWithEvent(isWon ? SoundEvent::finish : SoundEvent::failfinish);
    if (isWon) {
        AwardWin();
    } else {
        GameDataManager::SetStaticData(GameStasticsType::winSteak, 0);
        ++GameDataManager::gameFailedTime;
    }
    // A loss earns half, rounded down: 15 becomes 7.
    GameDataManager::ChangeExp(isWon ? exp : exp / 2);
    UmengTrack::Track(UmengTrack::Level, isWon ? 2 : 3, Arena().umengID);
    ClassicDentargMatch::GetInstance().BalanceEvaluate(isWon);
}

void ClassicControl::AwardWin() {
    using Player = GameDataManager;
    const int gold = MatchAwards::Gold(Arena().fee);
    Player::ChangeGold(gold);
    Player::ChangeDiamond(Arena().reward);

    // SetStaticData is given the new total and not an increment, so each call adds to the current
    // value itself.
    Player::SetStaticData(GameStasticsType::classicWin, Player::classicWinCount + 1);
    Player::SetStaticData(GameStasticsType::winSteak, Player::winSteakCount + 1);
    // Only half of the prize counts towards this total, rounded down: 101 adds 50. The sum
    // saturates instead of overflowing.
    Player::SetStaticData(GameStasticsType::classicWinGold, SaturatingAdd(Player::classicWinGold, gold / 2));
    // Submitted after the total is updated, so that this win is part of it.
    GameSDKManager::s_instance->BeginSumbitGGPScoreProc(Player::classicWinGold, DuelMode::Classic().board);
    CDManager::SetLastSumbitScoreTime();

    DailyDataManager::AddCompPercetCount(TaskType::winGameTimes, 1);
    using enum EquipUnlockCond;
    // The unlock checks come after the statistics they may depend on. A classic win also triggers
    // the two multi conditions.
    for (const EquipUnlockCond cond : {winClassic, winMulti, winMultiGold})
        EquipDataManager::CheckHasUnlockedEquip(cond);
    UmengTrack::Track(UmengTrack::Bonus, kClassicBonusSource, {}, {}, static_cast<float>(gold));
}

}  // namespace game
