#pragma once

#include "shooting/SpecicalTargetData.h"
#include "shooting/targets/TargetMovement.h"

namespace game {

/// Moves a group of balloons, gifts or bottles in the pattern of its layout.
class SpecialMovement : public TargetMovement {
public:
    // Each has a period of 1.
    Curve scaleCurve;
    Curve staggerCurve;
    Curve arcCurve;
    Curve linePingpangCurve;

    SpecTargetMoveType moveType = SpecTargetMoveType::stand;
    Vec3 initScale{1};

    void InitTargetMoveParam() override;
    void Move() override;

    void OnStart() override;

private:
    void ApplyPattern(float t);
    void Stagger(float shift);
    void Swell(float amount);
    void Shift(float x, float y);
};

}  // namespace game
