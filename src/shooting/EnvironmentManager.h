#pragma once

#include "foundation/Game.h"

namespace game {

enum class WindDirection { right, left };

/// The wind and its badge on the HUD. Wind does not act in flight: the release turns it into an offset at
/// the target.
class EnvironmentManager : public Component {
public:
    Ref<Text> txtWindForce;
    /// The arrow, which points right when unturned and rests at local x 0.
    Ref<Image> imgWindForce;
    /// The badge. It appears at the first marker and moves to the second; the three are siblings.
    Ref<Image> imgBtmWind;
    Ref<Object> OffsetWindBegin, OffsetWindEnd;

    WindDirection windDirection = WindDirection::right;
    Vec3 windEulerAngle{0};  ///< Only z counts.
    float minWind = 1;
    float maxWind = 2;
    float windForce = 0;
    float windOffset = 0;  ///< The size of the last offset, in metres.

    void AwakeProc() { ResetWindParam(0); }
    /// Takes the range of the rolls from the mode. In a rush and in the tutorial it rises with `count`.
    void ResetWindParam(int count);
    void resetWindForce(bool isNoWind);
    /// The tutorial's roll, whose badge stays in the middle until `PlayForceCourseStep2`.
    void resetWindForceWithCourse();
    void PlayForceCourseStep2();
    void SetNoWind();

    /// How far this wind carries the player's arrow, when it acts as over `distance`.
    Vec3 OffsetOver(float distance) const;
    /// The same, recorded in `windOffset`; zero without an arrow.
    Vec3 AddWindOffset(Ref<Object> obj, float distance);

private:
    /// False for a calm.
    bool RollWind();
    void GeneralWindAngle();
    void ShowWindFore();
    void ShowWindForeCourse();
    Routine PlayForce();
    Routine PlayForceCourseStep1();
};

}  // namespace game
