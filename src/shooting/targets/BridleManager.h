#pragma once

#include <vector>

#include "foundation/Game.h"

namespace game {

class GameControl;
class TargetMovement;

/// A target's scoring face, on the child "bridle" of its frame: it seats an arrow, scores it and tells the
/// round's controller. The groups of special targets derive from it.
class BridleManager : public Component {
public:
    struct HitScore {
        int score = 0;        ///< Points, 0 to 10.
        int realScore = 0;    ///< The ring; 11 is the bull's-eye.
        float magnitude = 0;  ///< Metres from the centre, in the face's plane.
        float precision = 0;  ///< 11 at the centre, one less for each ring's width.
    };
    static constexpr int kBullsEye = 11;

    Ref<Object> gameController;
    /// What is moved to place the target.
    Ref<Object> bridleFrame;
    /// The object that carries the `TargetMovement`.
    Ref<Object> movement;
    float radiusPerRing = 0.04075f;
    float minBullEye = 9.5f;
    float distBridle = 10;
    Ref<GameControl> gameControl;
    int hitCount = 0;
    /// The target is used up, and slides away.
    bool isLifeOver = false;
    /// Those who may score here.
    std::vector<int> shooters;

    virtual void Init();
    void AddShooter(int shooterIdx) { shooters.push_back(shooterIdx); }
    Ref<TargetMovement> Movement() const;

    // Placing the target for each mode
    /// `index` is its place in the level's row of targets.
    void InitBridleDist(int index);
    void InitBridleDistCourse();
    void ResetClassicBridleDist(int playerIndex);
    void ResetRushBridleDist();

    // Scoring
    Vec3 GetBridleCenterPos() const { return object().Position(); }
    float CalPrecisionScore(float magnitude) const;
    /// A point of the face, in the world, at which an arrow has that precision.
    Vec3 RandomPointOf(float precision) const;
    /// Somebody else's arrow has a precision, but no score.
    HitScore CalHitScore(const Object& arrow) const;
    bool IsPlayerHitRightTarget(const Object& arrow) const;
    /// Seats and scores an arrow. One that is already judged only sticks.
    void TakeArrow(Object& arrow);
    virtual void DealDailyEvent(int score, int realScore);
    virtual void HighlightBridle(int ring);

    void OnCreated() override { Init(); }
    void OnUpdate() override;

private:
    void ReadConfData();
    void PlaceDownRange(float distance);
    void AdjustArrowWhenHitBridle(Object& arrow, bool isSelf);
    Routine ShowHighlight(Ref<Object> highlight);
};

}  // namespace game
