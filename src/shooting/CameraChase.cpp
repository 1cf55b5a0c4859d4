// The camera while an arrow flies. A normal chase follows from behind. A perfect one starts from one of eight
// views beside or ahead of the arrow, lets it pass in slow motion, and then falls behind it.

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "shooting/CameraManager.h"
#include "shooting/GameControl.h"

namespace game {
namespace {

/// The four views from ahead, for targets up to a distance: farther arrows are faster and need more room.
struct FrontViews {
    float upTo;
    std::array<Vec3, 4> start, end;
};

// clang-format off
const FrontViews kFrontViews[] = {
    {15, {{{-2,    0, 3.3f}, {-2,    -0.2f, 3.2f}, {-0.1f, -0.3f, 1},    {-1.5f, 0.1f, 2.8f}}},
         {{{-0.4f, 0, 3.3f}, {-0.4f, -0.2f, 3.2f}, {-0.1f, -0.3f, 1},    {-0.4f, 0.1f, 2.5f}}}},
    {25, {{{-2,    0, 3.3f}, {-2,    -0.2f, 3.5f}, {-0.4f, -0.3f, 1.6f}, {-1.5f, 0.1f, 3}}},
         {{{-0.4f, 0, 3.3f}, {-0.4f, -0.2f, 3.5f}, {-0.1f, -0.3f, 1},    {-0.4f, 0.1f, 3}}}},
    {35, {{{-2,    0, 3.3f}, {-2,    -0.2f, 3.5f}, {-0.4f, -0.3f, 1.8f}, {-1.5f, 0.1f, 3}}},
         {{{-0.4f, 0, 3.3f}, {-0.4f, -0.2f, 3.5f}, {-0.1f, -0.3f, 1.5f}, {-0.4f, 0.1f, 3}}}},
    {45, {{{-2,    0, 4},    {-2,    -0.2f, 4},    {-0.4f, -0.3f, 2},    {-1.5f, 0.1f, 3}}},
         {{{-0.4f, 0, 4},    {-0.4f, -0.2f, 4},    {-0.1f, -0.3f, 1.5f}, {-0.4f, 0.1f, 3}}}},
    {55, {{{-2,    0, 5},    {-2,    -0.2f, 4},    {-0.1f, -0.4f, 1},    {-1.5f, 0.1f, 4}}},
         {{{-0.4f, 0, 2.2f}, {-0.4f, -0.2f, 3},    {-0.1f, -0.4f, 1},    {-0.4f, 0.1f, 4}}}},
};
// clang-format on

/// A camera behind the arrow looks at nothing nearer than this.
constexpr float kShortestGaze = 4;
/// Some views look up at the arrow, and would follow a falling one into the ground.
constexpr float kLowestEye = 0.15f;
/// Where a perfect chase is, along the arrow, half way through.
constexpr float kPerfectPassZ = -0.1f;
/// How long a classic perfect chase takes to swing behind its arrow.
const float kClassicSwingTime = 2 * GameConfig::shootForestTime;

}  // namespace

void CameraManager::ReadConfData() {
    offset = GameConfig::offsetCameraForStartShoot;
    offset.x = Random::Float(offset.x, -0.25f * offset.x);
}

void CameraManager::ResetInitPerfList(float distance) {
    const auto front =
        std::ranges::find_if(kFrontViews, [&](const FrontViews& row) { return distance <= row.upTo; });
    if (front == std::end(kFrontViews)) {
        initOffsetPerfList = minOffsetPerfList = {};
        return;
    }
    const bool isMidRange = front->upTo == 35;
    const auto& [upTo, start, end] = *front;
    initOffsetPerfList = {start[0],
                          start[1],
                          start[2],
                          start[3],
                          Vec3(isMidRange ? -0.3f : -0.25f, 0.2f, -1),
                          Vec3(-0.15f, 0.2f, -2.5f),
                          Vec3(-0.1f, 0.1f, -2.5f),
                          Vec3(0, 0.2f, -2.5f)};
    minOffsetPerfList = {end[0],
                         end[1],
                         end[2],
                         end[3],
                         Vec3(-0.05f, isMidRange ? 0.05f : 0.2f, 1),
                         Vec3(0, 0.08f, 1),
                         Vec3(0, 0.1f, 1),
                         Vec3(0, 0.05f, 1)};
}

void CameraManager::ResetInitPerfOffset() {
    const int view = Random::Range(0, kPerfectViews);
    initOffsetPerf = initOffsetPerfList[view];
    minOffsetPerf = minOffsetPerfList[view];
}

void CameraManager::MeasureFlight() {
    if (arrow) distInitBtwArrowAndBridle = bridle->Position().z - arrow->Position().z;
}

void CameraManager::CalShootingTime(Vec3 speed) {
    MeasureFlight();
    timeShooting = distInitBtwArrowAndBridle / speed.z;
}

void CameraManager::PlaceByArrow(Vec3 offsetFromArrow) {
    curOffset = offsetFromArrow;
    Vec3 position = arrow->Position() + curOffset;
    position.y = std::max(position.y, kLowestEye);
    Eye().SetPosition(position);
}

// Looking at the point itself from a hand's breadth away would whip the view round for a frame or two.
void CameraManager::LookAlongFlight() {
    const float lead = std::max(0.0f, kShortestGaze - glm::distance(Eye().Position(), arrow->Position()));
    gameControl->LookatPoint(Eye(), arrow->Position() + arrow->Forward() * lead, defRotation);
}

float CameraManager::FallBack(float from, float to, float progress) const {
    return Lerp(from, to, shootingSmoothCurv.Evaluate(progress));
}

void CameraManager::CameraShootingProc() {
    if (GameDataManager::gameMode == GameMode::classicsolo) return CameraFollowArrowClassicProc();
    const bool isLastHitOfLevel = GameDataManager::GetGameLevData() && gameControl->IsLastArrowHitTarget();
    if (isLastHitOfLevel || gameControl->shootResult == ShootResult::perfecet)
        return CameraFollowPerfectArrow();
    CameraFollowArrowProc();
}

void CameraManager::ResetRoundParam() {
    isFollowArrow = isFollowArrowOver = isFollowArrowTimeOver = false;
    timeShooting = lastTimeShooting = 0;
    curOffset = Vec3(0);
}

void CameraManager::FollowArrowOver() {
    ResetRoundParam();
    gameControl->ChangeShootStatutsDelay();
}

// ---- The normal chase

bool CameraManager::CalCameraToBridleSpeed() {
    isFollowArrow = true;
    LookAlongFlight();
    arrow->Find("followObj")->SetPosition(Eye().Position());
    forestStartPos = Eye().Position() - arrow->Position();
    return true;
}

void CameraManager::CamerShootForestProc() {
    PlaceByArrow(
        Lerp(forestStartPos, offset, gameControl->shootForestLastTime / GameConfig::shootForestTime));
    // The chase goes on from wherever the swing ends.
    arrow->Find("followObj")->SetPosition(Eye().Position());
    LookAlongFlight();
}

void CameraManager::CameraFollowArrowProc() {
    const float duration = timeShooting - GameConfig::shootForestTime;
    lastTimeShooting = std::min(lastTimeShooting + Clock::FrameTime(), duration);
    if (!isFollowArrowTimeOver) {
        const Ref<Object> follower = arrow->Find("followObj");
        curOffset = follower->LocalPosition();
        curOffset.z = FallBack(offset.z, -distLastBtwCameraAndArrow - offset.z, lastTimeShooting / duration);
        follower->SetLocalPosition(curOffset);
        Eye().SetPosition(follower->Position());
        isFollowArrowTimeOver = lastTimeShooting >= duration;
    }
    LookAlongFlight();
}

// ---- The perfect chase

void CameraManager::BeginPerfectChase() {
    isFollowArrow = true;
    isFollowArrowTimeOver = false;
    gameControl->startTime = Clock::Now();
    MeasureFlight();
    lastTimeShooting = 0;
    timeShooting *= 0.5f;
}

void CameraManager::CalCameraToBridlePerfSpeed() {
    ResetInitPerfOffset();
    PlaceByArrow(initOffsetPerf);
    LookAtArrow();
    BeginPerfectChase();
}

void CameraManager::CameraFollowPerfectArrow() {
    const float half = timeShooting;
    lastTimeShooting = std::min(lastTimeShooting + Clock::FrameTime(), 2 * half);
    if (!isFollowArrowTimeOver) {
        const float halves = lastTimeShooting / half;
        const float z = halves <= 1 ? Lerp(initOffsetPerf.z, kPerfectPassZ, halves)
                                    : FallBack(kPerfectPassZ, -distLastBtwCameraAndArrow, halves - 1);
        PlaceByArrow({Lerp(Vec2(initOffsetPerf), Vec2(minOffsetPerf), halves), z});
        isFollowArrowTimeOver = lastTimeShooting >= 2 * half;
    }
    LookAtArrow();
}

// ---- Classic matches, whose chases all stay behind the arrow

void CameraManager::CalCameraToClassicBridlePerfSpeed() {
    forestStartPos = Eye().Position() - arrow->Position();
    LookAlongFlight();
    BeginPerfectChase();
}

void CameraManager::CameraFollowArrowClassicProc() {
    if (gameControl->shootResult == ShootResult::perfecet) {
        CameraPerfectFollowArrowClassicProc();
    } else {
        CameraNormalFollowArrowClassicProc();
    }
    LookAlongFlight();
}

void CameraManager::CameraNormalFollowArrowClassicProc() {
    lastTimeShooting += Clock::FrameTime();
    const float progress = lastTimeShooting / (timeShooting - GameConfig::shootForestTime);
    PlaceByArrow({Vec2(offset), FallBack(offset.z, -distLastBtwCameraAndArrow, progress)});
}

void CameraManager::CameraPerfectFollowArrowClassicProc() {
    const float duration = 2 * timeShooting;
    lastTimeShooting = std::min(lastTimeShooting + Clock::FrameTime(), duration);
    float& swingTime = gameControl->shootForestLastTime;
    swingTime = std::min(swingTime + Clock::FrameTime(), kClassicSwingTime);
    if (lastTimeShooting <= kClassicSwingTime) {
        return PlaceByArrow(Lerp(forestStartPos, offset, swingTime / kClassicSwingTime));
    }
    const float progress = (lastTimeShooting - kClassicSwingTime) / (duration - kClassicSwingTime);
    PlaceByArrow({Vec2(offset), FallBack(offset.z, -distLastBtwCameraAndArrow, progress)});
}

}  // namespace game
