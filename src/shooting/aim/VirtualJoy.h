#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "foundation/Game.h"

namespace game::GameInput {

enum class AxesType { Both, Horizontal, Vertical };
/// The base stays put, jumps to the press, or is also dragged along by a finger beyond its rim.
enum class ControlType { Absolute, Relative, Swipe };

constexpr std::string_view NamesOf(AxesType) {
    return "Both Horizontal Vertical";
}
constexpr std::string_view NamesOf(ControlType) {
    return "Absolute Relative Swipe";
}

/// An on-screen joystick. It follows the finger that pressed its object, and publishes the deflection as two
/// axes. Lengths are in design units, so that it feels the same on every screen.
class VirtualJoy : public Component, public PointerListener {
public:
    AxesType axesUse = AxesType::Both;
    ControlType controlType = ControlType::Swipe;
    std::string axesNameX = "MoveX";
    std::string axesNameY = "MoveY";
    std::string shootPressName = "PressShoot";
    float axesValueMax = 1;
    Ref<Object> joyboard;  ///< The base, a child of this object.
    Ref<Object> joy;       ///< The knob, a child of the base.

    void SetJoyRound(float roundScale) { m_joyBoardRound *= roundScale; }
    float Radius() const { return m_joyBoardRound; }
    /// The base's centre, in this object's space.
    Vec2 Center() const { return m_center; }

    void OnCreated() override { AwakeProc(); }
    void OnPhysicsStep() override { FixedUpdateProc(); }
    void OnPointerDown(const PointerEvent& event) override;
    /// The axes outlive the scene, so a finger that is down as it ends must not stay in them.
    void OnDestroyed() override { ReleaseToEndControl(); }

protected:
    virtual void AwakeProc();
    virtual void FixedUpdateProc();
    /// `curpos` is the finger, in this object's space.
    virtual void TouchToControl(Vec2 curpos);
    virtual void ReleaseToEndControl();

    Vec2 FromScreen(Vec2 pixel) const;
    void MoveCenter(Vec2 center);
    /// Cuts a deflection to the rim, and returns how far a swipe dragged the base for it.
    Vec2 ClampToRim(Vec2& dir);
    void Deflect(Vec2 dir);
    /// The base goes home, and every value to 0.
    void Rest();

    Vec2 m_center{0};
    float m_joyBoardRound = 1;

private:
    void UpdateValueToInputManager(Vec2 vp);

    int m_touchid = -1;
    bool m_isPress = false;
    bool m_useX = true;
    bool m_useY = true;
    Vec2 m_basePos{0};
};

/// The HUD's joystick. When the finger turns back, the base first gives way with it (the inertia) and then
/// comes to meet it (the attenuation), so that a push is steady and stopping is quick.
class AcheryVirtualJoy : public VirtualJoy {
public:
    Curve curveAttenuation, curveInertia;
    float attenuationCoefficient = 0.5f;
    /// How far the base comes for each unit that the finger returns.
    float avgAttenuation = 0;
    float inertiaCoefficient = 0.2f;
    float maxInertiaAccumulate = 0;
    float maxBaseInertia = 0;

    void SetAttenuation(float attenuation);
    void SetInertia(float inertia);
    /// Starts over with the base under that pixel, still following the same finger.
    void ResetMoveParam(Vec2 mousePos);

    void OnUpdate() override { FixedUpdateProc(); }

protected:
    void AwakeProc() override;
    void TouchToControl(Vec2 curpos) override;
    void ReleaseToEndControl() override;

private:
    void AdjustCenterAfterForwardTouchOutRadio(Vec2& dir);
    void AdjustCenterAfterBackTouch(float distance, Vec2 curpos, Vec2& dir);
    /// Spends `inertia` on the finger's way back, and returns what is left of that way.
    float CunteractiInertia(float& inertia, float distance, Vec2 dir, float& last);
    void AddInertia(Vec2 excess);
    void AddBaseInerita();

    float lastDistance = 0;
    float inertiaAccumulate = 0;  ///< Earned by dragging the base.
    float baseInertia = 0;        ///< Renewed by every outward move.
};

}  // namespace game::GameInput
