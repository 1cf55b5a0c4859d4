#pragma once

#include <array>

#include "engine/render/Camera.h"
#include "foundation/Game.h"

namespace game {

class GameControl;
class GameSenceInitor;

/// Directs the one camera through a shot: the glide to the shooter, the aim, the chase, the look at the hit
/// and the way back. It also ends the statuses that follow a flight, through the controller's timed advance.
class CameraManager : public Component {
public:
    // Set by the scene. Both curves rise from (0, 0) to (1, 1).
    Ref<GameSenceInitor> senceInitor;
    Curve shootingSmoothCurv;  ///< How a chase falls behind its arrow.
    Curve curveBack;           ///< The easing of glides.

    Ref<Camera> shootCamera;
    Ref<GameControl> gameControl;
    Ref<Object> bridle;
    Ref<Object> arrow;
    /// The flight's time; half of it in a perfect chase.
    float timeShooting = 0;
    float distLastBtwCameraAndArrow = 2.5f;
    Quat shootCameraStartRatation{1, 0, 0, 0};
    bool isFollowArrow = false;
    /// Set when the glide to the hit begins, and by the controller to ask for the return to the shooter.
    bool isCameraToBridleMoving = false;
    bool isCameraArriveCenter = false;
    bool isCameraGoAhead = false;
    bool isCameraBack = false;
    bool isCameraBackStart = false;
    bool isTurnPrepare = false;

    void Init();
    /// Rolls the side from which a normal chase begins.
    void ReadConfData();
    void ResetViewField();
    void ResetAimOffset();
    void ResetShootCameraPostionForCourseAndRush();
    void ResetShootCameraPosForChangeTurn();
    /// Before each draw.
    void ResetShootCamera();
    void ResetBridleParam();
    void ResetShootCameraStartRatation(bool isSet);
    /// The camera's rotation while a shooter aims at these angles: level inside a dead zone, trailing beyond.
    static Quat TrailingRotation(Vec3 shooterAngles);
    static void LookatTarget(Ref<Object> src, Ref<Object> target, float maxDegrees);

    // One frame of the glide that opens a turn
    void ShowPlayerTurn();
    void ShowSinglePalyerTurn();
    void ShowClassicPalyerTurn();
    /// One frame of the way back to the shooter.
    void GotoNextRound();

    // The flight (CameraChase.cpp)
    void CalShootingTime(Vec3 speed);
    void SetShootingTimeWhenPerfect() { timeShooting = 0.4f; }
    bool CalCameraToBridleSpeed();
    void CalCameraToBridlePerfSpeed();
    void CalCameraToClassicBridlePerfSpeed();
    void CamerShootForestProc();
    void NoticeArrowOver() { isFollowArrowOver = true; }
    void ResetRoundParam();

    void OnStart() override;
    void OnAfterFrame() override;

private:
    static constexpr float defRotation = 12000;
    /// The part of `timeWhenMoveCnt` for which the camera rests at the hit.
    static constexpr float timeSmooth = 0.5f;
    static constexpr float distFrmCmrToSight = 0.15f;
    static constexpr int kPerfectViews = 8;

    Object& Eye() const { return shootCamera->object(); }
    Ref<Object> Shooter() const;
    void LookAtArrow();
    /// True on arrival.
    bool GlideToShooter();
    void CameraGoAhead();
    void CameraViewArrow();
    void ViewBridleOver();
    void CameraBack();

    void ResetInitPerfList(float distance);
    void ResetInitPerfOffset();
    /// At the arrow or, from close by, ahead of it.
    void LookAlongFlight();
    void MeasureFlight();
    void BeginPerfectChase();
    void PlaceByArrow(Vec3 offsetFromArrow);
    /// The z of a chase that falls back from `from` to `to`.
    float FallBack(float from, float to, float progress) const;
    void CameraShootingProc();
    void CameraFollowArrowProc();
    void CameraFollowPerfectArrow();
    void CameraFollowArrowClassicProc();
    void CameraNormalFollowArrowClassicProc();
    void CameraPerfectFollowArrowClassicProc();
    void FollowArrowOver();

    // The aiming position
    Ref<Object> aimOffsetObj;
    Vec3 aimOffset{0};
    Vec3 initLocalposShootCamera{0};

    // Glides
    Vec3 startPostionCamera{0}, vectorMove{0};
    Vec3 moveToCntStartPos{0}, moveToCntEndPos{0};
    Vec3 backStartPos{0}, backEndPos{0};
    float backLastTime = 0;
    float viewBrideLastTime = 0;
    float brideGoAheadTime = 0;

    // The chase. Offsets count from the arrow.
    Vec3 offset{0}, curOffset{0}, forestStartPos{0};
    Vec3 initOffsetPerf{0}, minOffsetPerf{0};
    std::array<Vec3, kPerfectViews> initOffsetPerfList{}, minOffsetPerfList{};
    float distInitBtwArrowAndBridle = 0;
    float lastTimeShooting = 0;
    bool isFollowArrowOver = false;
    bool isFollowArrowTimeOver = false;
};

}  // namespace game
