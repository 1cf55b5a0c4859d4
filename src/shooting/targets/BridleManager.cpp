/*
 * Places a target down range, takes the arrows that strike its face and reports the results. Init
 * comes before placing or taking, as it sets the frame that is moved and the control that is told.
 * For an arrow not yet judged, TakeArrow seats it, turns its distance from the centre into
 * precision, ring and points, and passes these to the daily tasks, the flashing ring and the
 * control. Only shooters registered with AddShooter score, but other arrows are reported too.
 */
#include "shooting/targets/BridleManager.h"

#include "economy/rewards/DailyDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/PublicFunction.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/course/GameCourseDataManager.h"
#include "modes/rush/RushDataManager.h"
#include "shooting/ArrowObj.h"
#include "shooting/GameControl.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"
#include "shooting/targets/ArrowContact.h"
#include "shooting/targets/ArrowInFace.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

constexpr int kTopScore = 10;
constexpr float kArrowDepth = 0.03f;
constexpr float kRetireSpeed = 8;
constexpr int kFlashes = 3;
constexpr float kFlashTime = 0.12f;

Vec3 ShooterPosition(int index) {
    return GameSenceInitor::Find()->shooters.at(index)->Position();
}

}  // namespace

COMPONENT(BridleManager, Component) {
    FIELDS(movement);
}

void BridleManager::Init() {
    ReadConfData();
    // Shooters must be added after Init, since running it again forgets them.
    shooters.clear();
    bridleFrame = object().Parent();
    gameControl = FindGameControl();
    if (gameControl) gameController = gameControl->object();
    hitCount = 0;
}

void BridleManager::ReadConfData() {
    radiusPerRing = GameConfig::radiusPerRing;
    minBullEye = GameConfig::minBullEye;
}

Ref<TargetMovement> BridleManager::Movement() const {
    return movement->Get<TargetMovement>();
}

void BridleManager::OnUpdate() {
    if (isLifeOver)
        bridleFrame->SetPosition(bridleFrame->Position() + kRight * kRetireSpeed * Clock::FrameTime());
}

void BridleManager::InitBridleDist(int index) {
    const GameLevData& level = *GameDataManager::GetGameLevData();
    distBridle = level.distBridle;
    // With a distance of 18 and a step of 5, target 2 stands at 28, while distBridle stays 18.
    PlaceDownRange(distBridle + level.bridleDistAdd * static_cast<float>(index));
}

void BridleManager::InitBridleDistCourse() {
    distBridle = GameCourseDataManager::kDistance;
    PlaceDownRange(distBridle);
}

void BridleManager::ResetClassicBridleDist(int playerIndex) {
    distBridle = ClassicDataManager::GetCurRoundClassicData()->distBridle;
    const Vec3 shooter = ShooterPosition(playerIndex);
    // Unlike PlaceDownRange, this also lines the target up with that player's x and puts it at
    // height 0.
    bridleFrame->SetPosition({shooter.x, 0, shooter.z + distBridle});
}

void BridleManager::ResetRushBridleDist() {
    distBridle = RushDataManager::GetCurRushData()->distBridle;
    PlaceDownRange(distBridle);
}

void BridleManager::PlaceDownRange(float distance) {
    Vec3 position = bridleFrame->Position();
    // The distance counts from the first shooter, and x and y stay as they were.
    position.z = ShooterPosition(0).z + distance;
    bridleFrame->SetPosition(position);
}

float BridleManager::CalPrecisionScore(float magnitude) const {
    // At 0.04075 m a ring, an arrow 0.1 m from the centre gets 11 - 2.45 = 8.55. Beyond eleven
    // rings' width the result stays 0.
    return std::max(0.0f, kBullsEye - magnitude / radiusPerRing);
}

Vec3 BridleManager::RandomPointOf(float precision) const {
    // The inverse of CalPrecisionScore: precision 9 lies two ring widths out. The random vector
    // gives only the direction, so the distance is exact.
    const float distance = (kBullsEye - precision) * radiusPerRing;
    return GetBridleCenterPos() + Vec3(Normalized(Random::InUnitCircle()) * distance, 0);
}

BridleManager::HitScore BridleManager::CalHitScore(const Object& arrow) const {
    HitScore hit;
    // Depth along z is dropped, so how far the arrow sinks into the face does not change its
    // score.
    hit.magnitude = glm::length(Vec2(arrow.Position() - GetBridleCenterPos()));
    hit.precision = CalPrecisionScore(hit.magnitude);
    if (IsPlayerHitRightTarget(arrow)) {
        // The fraction is cut off, so 8.55 is ring 8. From minBullEye up the ring is 11, which the
        // next line counts as 10 points.
        hit.realScore = hit.precision >= minBullEye ? kBullsEye : static_cast<int>(hit.precision);
        hit.score = std::min(hit.realScore, kTopScore);
    }
    return hit;
}

bool BridleManager::IsPlayerHitRightTarget(const Object& arrow) const {
    return Contains(shooters, arrow.Get<ArrowObj>()->shooterIdx);
}

void BridleManager::TakeArrow(Object& arrow) {
    const Ref<ArrowObj> arrowObj = arrow.Get<ArrowObj>();
    if (!arrow.Get<ArrowInFace>()) arrow.Add<ArrowInFace>();
    HitMark::Mark(object(), arrow);
    if (arrowObj->isJudged) {
        MusicManager::PlaySound(kImpactSound);
        StickArrow(arrow, object());
        return;
    }

    const bool isSelf = gameControl->IsSelf(arrowObj->shooterIdx);
    // Seating comes before scoring, because CalHitScore measures from where the arrow now is.
    AdjustArrowWhenHitBridle(arrow, isSelf);
    // These flags are about the shot that the camera follows. A rush rival's arrow lands beside that one.
    if (isSelf == gameControl->shooterManager->isSelf)
        gameControl->isHitBridle = gameControl->isEnterBridle = true;

    const HitScore hit = CalHitScore(arrow);
    if (isSelf) DealDailyEvent(hit.score, hit.realScore);
    HighlightBridle(hit.realScore);
    const float centimetres = hit.magnitude * 100;
    if (isSelf) {
        gameControl->SelfHitBridlePorc(hit.score, hit.realScore, centimetres, hit.precision);
    } else {
        gameControl->OtherHitBridlePorc(hit.score, hit.realScore, centimetres, hit.precision);
    }
    gameControl->HideArrowEffect(isSelf, arrow);
}

void BridleManager::AdjustArrowWhenHitBridle(Object& arrow, bool isSelf) {
    // The player's arrow goes exactly where the release foretold, so that what is seen is what is scored.
    const Vec3 struck = isSelf ? gameControl->arrowHitTargetPositon : arrow.Position();
    // The arrow is moved before it is stuck, since StickArrow keeps the world position that it
    // finds.
    arrow.SetPosition(struck + kForward * kArrowDepth);
    MusicManager::PlaySound(kImpactSound);
    StickArrow(arrow, object());
}

void BridleManager::DealDailyEvent(int score, int realScore) {
    const DailyData* ringTask = DailyDataManager::GetDailyDataWithType(TaskType::shootAtRing);
    // The task asks for one exact score: a 9 does not count towards a task for 8.
    if (ringTask && ringTask->conddata == score)
        DailyDataManager::AddCompPercetCount(TaskType::shootAtRing, 1);

    // The bull's-eye is told by the ring, as the points stop at 10 and never reach 11.
    if (realScore == kBullsEye && DailyDataManager::GetDailyDataWithType(TaskType::hitEye)) {
        DailyDataManager::AddCompPercetCount(TaskType::hitEye, 1);
        GameDataManager::SetStaticData(GameStasticsType::hitEyeCounts, GameDataManager::hitEyeCount + 1);
    }
}

void BridleManager::HighlightBridle(int ring) {
    // Ring 0, from a miss of the rings or an arrow that may not score here, has no highlight to
    // find.
    if (ring >= 1 && ring <= kBullsEye) Run(ShowHighlight(object().Find(fmt::format("highlight{}", ring))));
}

Routine BridleManager::ShowHighlight(Ref<Object> highlight) {
    // Even steps show the ring and odd ones hide it, so the six steps end with it hidden, after
    // about 0.72 s.
    for (int step = 0; step < kFlashes * 2; ++step) {
        highlight->SetActive(step % 2 == 0);
        co_await Seconds{kFlashTime};
    }
}

}  // namespace game
