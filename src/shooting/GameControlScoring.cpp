// What a hit is worth: points, sounds, goals, the equipment's characteristics and chance prizes.

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiManger.h"
#include "hud/RingsManager.h"
#include "modes/prize/GameDrawPrize.h"
#include "modes/prize/PrizeInfo.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/CameraManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/BottleTargetGroup.h"
#include "shooting/targets/ColorIndicators.h"
#include "shooting/targets/GiftTargetGroup.h"

namespace game {
namespace {

using Goals = GameLevTargetManager;

constexpr float kApplausePrecision = 6;
constexpr float kCrowdDelay = 0.5f;
constexpr float kBottleColorDelay = 0.5f;
constexpr int kMaxExtraArrowGrants = 2;

/// The item worn in that slot, if it has the characteristic and the ring sets it off.
const EquipData* Triggered(EquipType slot, EquipCharacteristic characteristic, int realScore) {
    const EquipData& item = EquipDataManager::GetCurEquipData(slot);
    // The ring is a lower bound: with chrctCond at 9, rings 9 and 10 set the item off and 8 does
    // not. Null tells the callers that there is no effect.
    return item.chrct == characteristic && realScore >= item.chrctCond ? &item : nullptr;
}

/// The HUD of the modes that keep one total.
GameUiManger& ScoreHud(const GameControl& control) {
    // Casts without a check, so it may be called only in modes whose HUD is a GameUiManger.
    return *control.GetGameUi().As<GameUiManger>();
}

}  // namespace

// score is what the shooter earns, while realScore is the ring struck, which the equipment and the
// bull's-eye goal look at. The status changes after scoring and leaves an ended level ended.
void GameControl::SelfHitBridlePorc(int score, int realScore, float, float precisionScore) {
    PlayScoreSound(score, precisionScore);
    ScoreProcWithLevMode(score, realScore);
    SetStatusUnlessEnded(ShootStatus::showResult);
    cameraManager->NoticeArrowOver();
}

// The other shooter's hit gets its sound and frees the camera, but adds no points, goals or status
// change here.
void GameControl::OtherHitBridlePorc(int score, int, float, float precisionScore) {
    PlayOtherScoreSound(score, precisionScore);
    cameraManager->NoticeArrowOver();
}

// A bull's eye replaces the call of the points with its own sound and a cheer. Lower hits have
// their points called out, with applause from a precision of 6 upwards.
void GameControl::PlayScoreSound(int score, float precisionScore) {
    // An arrow in somebody else's target has a precision, but no points to call out.
    if (score <= 0) {
        MusicManager::PlaySoundWithEvent(SoundEvent::missTarget);
    } else if (precisionScore >= GameConfig::minBullEye) {
        MusicManager::PlaySoundWithEvent(SoundEvent::niceShoot);
        Run(MusicManager::PlaySoundWithEvent(kCrowdDelay, SoundEvent::huanhu));
    } else {
        MusicManager::PlaySoundWithEvent(SoundEvent::getArrowPoints, score);
        if (precisionScore >= kApplausePrecision) {
            Run(MusicManager::PlaySoundWithEvent(kCrowdDelay, SoundEvent::applause));
        }
    }
}

void GameControl::PlayOtherScoreSound(int score, float precisionScore) {
    PlayScoreSound(score, precisionScore);
}

void GameControl::ScoreProcWithLevMode(int score, int realScore) {
    ScoreRing(score, realScore, GetExttalScore(realScore));
}

// Shows the ring struck but books the bonus too. With score and realScore 9 and an extra of 1, the
// HUD shows 9, the total grows by 10 and the goals are given 10. CheckEquipChrct gets the plain
// ring, so a bonus point cannot set off another characteristic.
void GameControl::ScoreRing(int score, int realScore, int extra) {
    AddPoints(realScore, score + extra, false);
    if (extra > 0) ScoreHud(*this).AddExtralPoint(extra);
    CheckEquipChrct(realScore);
    RecordRingGoals(score, realScore, score + extra);
}

void GameControl::AddPoints(int shown, int points, bool isSpecial) {
    GetGameUi()->showPoint(shown, isSpecial);
    // Replaces curRing instead of adding to it. For special targets the points passed in are
    // curRing itself, so their total survives.
    RingsManager::curRing = points;
    RingsManager::AddScore(points);
    ScoreHud(*this).RefreshScoreUi();
}

// A miss feeds the goals that count misses; a hit feeds the point goals and hitCount, by which
// targets are worn out. The goals are checked after the records change, so a goal met by this
// arrow is announced at once.
void GameControl::RecordRingGoals(int score, int realScore, int points) {
    if (score <= 0) {
        Goals::CheckChangeTargetRecOutObj();
    } else {
        Goals::CheckChangeTargetRecWithRing(points);
        ++bridleManager->hitCount;
        // Compares the ring struck, not the points, so a 9 raised to 10 by the bow does not count
        // as a bull's eye.
        if (realScore == BridleManager::kBullsEye) Goals::CheckChangeTargetRecHitSomeThing();
    }
    PassTargetShow(false);
}

// Announces goals newly met and reports whether there were some. Passed goals are remembered, so
// repeated calls, including the one at the end of the level, do not show them twice.
bool GameControl::PassTargetShow(bool isFinish) {
    int order = 0;
    for (int goal = 0; goal < Goals::GetTargetCount(); ++goal) {
        if (Goals::IsPassed(goal) || !Goals::IsPassTarget(goal, isFinish)) continue;
        // order numbers the announcements of this call. If goals 0 and 2 are met together, they
        // get places 0 and 1.
        GetGameUi()->ShowPassTarget(goal, order++);
        Goals::SetPassed(goal, true);
    }
    if (order > 0) MusicManager::PlaySoundWithEvent(SoundEvent::compeleteAllMissions);
    return order > 0;
}

// ---- The equipment's characteristics

int GameControl::GetExttalScore(int realScore) const {
    const EquipData* bow = Triggered(EquipType::bow, EquipCharacteristic::addPoint, realScore);
    return bow ? bow->chrctEffect : 0;
}

void GameControl::CheckEquipChrct(int realScore) {
    CheckExtralArrow(realScore);
    CheckStopTarget(realScore);
}

// The limit counts grants, not arrows: with a chrctEffect of 2, two grants give four extra arrows.
// They go into arrowCount before the level is judged, so a last arrow can keep the round going.
void GameControl::CheckExtralArrow(int realScore) {
    const EquipData* arrow = Triggered(EquipType::arrow, EquipCharacteristic::addArrow, realScore);
    if (!arrow || extralArrow >= kMaxExtraArrowGrants) return;
    arrowCountManager->arrowCount += arrow->chrctEffect;
    ++extralArrow;
    ScoreHud(*this).AddExtralArrowAndRefresh(arrow->chrctEffect);
}

void GameControl::CheckStopTarget(int realScore) {
    // Written anew on each ring scored, so a weaker hit clears it. DrawPrepare uses the flag up
    // and then leaves the target standing for the next arrow.
    isStopTarget = Triggered(EquipType::arrow, EquipCharacteristic::stopTarget, realScore) != nullptr;
}

// Asks just for the bow's characteristic; chrctCond plays no part here because no ring has been
// struck.
bool GameControl::CheckAddBullEye() const {
    return EquipDataManager::GetCurEquipData(EquipType::bow).chrct == EquipCharacteristic::moreBulleye;
}

// ---- Balloons, bottles and gifts

void GameControl::HitBallonTargetProc(int score) {
    RecordOneSpecialTargetHit(score);
}

void GameControl::HitBottleTargetProc(int score) {
    RecordOneSpecialTargetHit(score);
}

void GameControl::HitGiftTargetProc(int score) {
    RecordOneSpecialTargetHit(score);
}

// Adds up, because one arrow may strike several objects. Hits worth 3 and 5 leave curRing at 8,
// which ScoreSpecialArrow books once; DrawPrepare sets it back to 0.
void GameControl::RecordOneSpecialTargetHit(int score) {
    RingsManager::curRing += score;
    ++bridleManager->hitCount;
}

// Runs once the arrow has passed the target, when its hits are complete. Ring targets fall through
// to the default, as they are scored on impact.
void GameControl::SpecialInLevMoveProc() {
    switch (GameDataManager::GetBridleType()) {
        case TargetType::baloon: return ScoreProcWithLevModeBallon();
        case TargetType::gift: return ScoreProcWithLevModeGift();
        case TargetType::bottlePlat: return ScoreProcWithLevModeBottle();
        case TargetType::bottleMXN: return ScoreProcWithLevModeBottleMxN();
        default: return;
    }
}

void GameControl::ScoreSpecialArrow() {
    const int points = RingsManager::curRing;
    AddPoints(points, points, true);
    // An arrow that earned nothing counts as a miss and gets no chance of a prize.
    if (points <= 0) return Goals::CheckChangeTargetRecOutObj();
    Goals::CheckChangeTargetRecWithRing(points);
    DrawPrizeForSpecic();
}

void GameControl::ScoreProcWithLevModeBallon() {
    ScoreSpecialArrow();
    PassTargetShow(false);
}

void GameControl::ScoreProcWithLevModeBottle() {
    ScoreProcWithLevModeBallon();
}

void GameControl::ScoreProcWithLevModeGift() {
    ScoreSpecialArrow();
    // The number of gifts left must be recorded before PassTargetShow, or a goal met by this arrow
    // would be announced one arrow late.
    Goals::CheckGiftLeft(bridleManager.As<GiftTargetGroup>()->GetGiftCountOnTheTable());
    PassTargetShow(false);
}

void GameControl::ScoreProcWithLevModeBottleMxN() {
    ScoreSpecialArrow();
    Goals::CheckGiftLeft(bridleManager.As<BottleTargetGroup>()->GetGiftCountOnTheTable());
    PassTargetShow(false);
    const Ref<BottleChange> indicator = GetGameUi()->bottleChange;
    // An indicator that changes by itself is left alone; otherwise this shot starts the change of
    // colour after half a second.
    if (!indicator->IsIndicateChangeSelf()) {
        indicator->Run(indicator->ChangeBottleIndicateDelay(kBottleColorDelay, false));
    }
}

void GameControl::DrawPrizeForSpecic() {
    const bool isNewestLevel = GameDataManager::curTrainLevel == GameDataManager::GetUnlockTrainLev();
    // Larger odds make a prize rarer. Replaying a level other than the newest triples the range,
    // so a prize comes about a third as often.
    DrawSpecialPrize(GameConfig::specialPrizeProb * (isNewestLevel ? 1 : 3), 4);
}

void GameControl::DrawSpecialPrize(int odds, int diamondOdds) {
    // While isSinglePrize is false the first roll is skipped and a prize is certain. Afterwards
    // one value of the range wins and the others return without a prize.
    if (!GameDataManager::isSinglePrize) {
        GameDataManager::FinishSinglePrize();
    } else if (Random::Range(0, odds) != 1) {
        return;
    }

    // A second, separate roll decides between diamonds and gold, so a winner of the first gets one
    // or the other.
    if (Random::Range(0, diamondOdds) == 1) {
        GameDataManager::ChangeDiamond(GameConfig::specialPrizecash);
        GetGameUi()->ShowPrize({.awardType = AwardType::diamond, .count = GameConfig::specialPrizecash});
    } else {
        GameDataManager::ChangeGold(GameConfig::specialPrizeGold);
        GetGameUi()->ShowPrize({.awardType = AwardType::gold, .count = GameConfig::specialPrizeGold});
    }
}

void GameControl::HitErrorPrizeProz() {
    // gameDrawPrize may be null, so the count is touched only when there is a prize game.
    if (gameDrawPrize) --gameDrawPrize->lefGiftCount;
}

// ---- Other contacts

bool GameControl::IsShootingAndOutTarget(bool) const {
    // The forecast phase counts as flight too, since the arrow has already left the bow.
    return status == ShootStatus::shooting || status == ShootStatus::shootForecast;
}

bool GameControl::IsHitBridle() const {
    // Goes by the forecast made at the release, not by the contact recorded in isHitBridle.
    return preRings > 1;
}

void GameControl::SelfHitCollision() {
    // The first contact moves the status on to showResult, so a second contact of the same arrow
    // returns here and is not counted as another miss.
    if (!IsShootingAndOutTarget(true)) return;
    Goals::CheckChangeTargetRecOutObj();
    status = ShootStatus::showResult;
}

// Scoring comes first; the status and the camera move on after the points and goals are booked.
void GameControl::SelfHitCollisionAfterHitSpecial() {
    SpecialInLevMoveProc();
    SetStatusUnlessEnded(ShootStatus::showResult);
    cameraManager->NoticeArrowOver();
}

void GameControl::HideArrowEffect(bool isSelf, Ref<Object>) {
    GetShooterManager(isSelf)->HideArrowEffectDlay();
}

}  // namespace game
