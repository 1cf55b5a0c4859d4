// The end of a level: the verdict, the records, the awards and the way back to the menus.

#include "economy/equipment/EquipDataManager.h"
#include "economy/rewards/DailyDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiBaseManager.h"
#include "hud/RingsManager.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

using Goals = GameLevTargetManager;

// Compared with the star count in PassTrainLev, where one star stands for one met goal.
constexpr int kAllStars = 3;
/// Analytics hears the score of every level whose number is a multiple of this.
constexpr int kScoreSampleStep = 5;
constexpr int kTrainingBonusSource = 3;
constexpr float kBannerTime = 2;
constexpr float kFinishPanelDelay = 1.5f;

}  // namespace

// Closes the level first, then counts it as a completed training for the daily tasks, whether it
// was won or lost. isAfterFinish is set last, once the verdict, the awards and the reports are
// done.
void GameControl::FinishGame() {
    EndLevel();
    DailyDataManager::AddCompPercetCount(TaskType::completeTraining, 1);
    // Levels 5, 10 and 15 send their score; level 12 leaves a remainder of 2 and sends nothing.
    if (const int level = GameDataManager::curTrainLevel; level % kScoreSampleStep == 0) {
        UmengTrack::Track(UmengTrack::gameScore, 0, fmt::format("training_{}", level),
                          ToText(RingsManager::totalScore));
    }
    isAfterFinish = true;
}

// PassTargetModeFinish must come before ReportLevelResult, because it sets the status from which
// the sound, the tracking code and the failure count are chosen.
void GameControl::EndLevel() {
    EquipDataManager::CheckIsTryOnce();
    PassTargetModeFinish();
    ReportLevelResult();
}

// Still sees Sucess or Fail here, since OverTrainGame replaces the status with gameOver after the
// banner wait.
void GameControl::ReportLevelResult() {
    const bool isPassed = status == ShootStatus::Sucess;
    MusicManager::PlaySoundWithEvent(isPassed ? SoundEvent::finish : SoundEvent::failfinish);
    TrackLevel(isPassed ? 2 : 3);
    if (!isPassed) ++GameDataManager::gameFailedTime;
}

// The argument true judges the goals as at the end of the level, which lets a "misses less than"
// goal be met. The verdict has to precede AwardForThisLev, which pays out the award worked out on
// either path.
void GameControl::PassTargetModeFinish() {
    if (Goals::IsPassThisLev(true)) {
        PassThisLev();
    } else {
        UnPassThisLev();
    }
    AwardForThisLev();
    OverGameDelay();
}

void GameControl::PassThisLev() {
    status = ShootStatus::Sucess;
    PassTrainLev();
    Goals::result = true;
}

void GameControl::UnPassThisLev() {
    // Passing false sets the award to 0, so the later ChangeGold adds nothing for a lost level.
    Goals::BalanceAwardWhenFinish(false);
    status = ShootStatus::Fail;
    Goals::result = false;
}

void GameControl::PassTrainLev() {
    const int level = GameDataManager::curTrainLevel;
    GameDataManager::ChangeStrenth(1);

    const int unlocked = GameDataManager::GetUnlockTrainLev();
    // Winning an older level again unlocks nothing. With level 7 unlocked, winning level 7 opens
    // level 8, unless 7 is already the total.
    if (level >= unlocked && unlocked < GameDataManager::totalTrainLevel) {
        GameDataManager::SetUnlockTrainLev(unlocked + 1);
        GameDataManager::SetNewTrainingFlag(true);
        EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::passTraining);
    }

    const int bestStars = GameDataManager::GetTrainStar(level);
    // Must be read before SetTrainStar stores the new stars. AwardForThisLev uses the flag later
    // to double the experience.
    GameDataManager::isTrainNewPass = bestStars == 0;
    // The stars have to be known before the award is balanced, because the gold share depends on
    // starCount.
    Goals::starCount = Goals::GetFinishStar(true);
    Goals::BalanceAwardWhenFinish(true);
    // A worse or equal result leaves the stored stars alone. The check for perfect equipment
    // therefore runs when the third star is newly earned, not on each repeat.
    if (Goals::starCount > bestStars) {
        GameDataManager::SetTrainStar(level, Goals::starCount);
        if (Goals::starCount == kAllStars) {
            EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::passTrainingPerfect);
        }
    }
    GameDataManager::SetTrainHisRcd(level, RingsManager::totalScore);
}

void GameControl::AwardForThisLev() {
    GameDataManager::ChangeGold(Goals::award);
    // A first pass doubles the base experience; the skill property then scales it, and the cast
    // drops the fraction.
    const float exp = GameConfig::expTrain * (GameDataManager::isTrainNewPass ? 2 : 1);
    Goals::expAward = static_cast<int>(exp * EquipDataManager::GetPropAdd(PropType::skill));
    GameDataManager::ChangeExp(Goals::expAward);
    UmengTrack::Track(UmengTrack::Bonus, kTrainingBonusSource, {}, {}, static_cast<float>(Goals::award));
}

void GameControl::OverGameDelay() {
    // Judges the goals once more as finished, so those that can be met only at the end are
    // announced too.
    PassTargetShow(true);
    Run(OverTrainGameDelay());
}

// The verdict stays in status during the wait. The change to gameOver comes after it, together
// with the menu music.
Routine GameControl::OverTrainGameDelay() {
    GetGameUi()->ShowFinishTrainProc();
    UIBaseManager::PushUiName("cvsTrainFinish", false);
    co_await Seconds{kBannerTime};
    GameSDKManager::s_instance->HideBanner();
    OverTrainGame();
}

void GameControl::OverTrainGame() {
    MusicManager::PlayMenuMusic();
    status = ShootStatus::gameOver;
}

Routine GameControl::ShowFinishUIDelay(bool isFinish) {
    co_await Seconds{kFinishPanelDelay};
    ShowFinishUI(isFinish);
}

void GameControl::ShowFinishUI(bool) {
    GetGameUi()->FinishPassTargetGame();
}

}  // namespace game
