#pragma once

#include "engine/ui/Pointer.h"
#include "foundation/Game.h"

namespace game::GameInput {

/// Turns a finger's speed into a turning speed, which lasts until the finger moves again or lifts.
class InertiaVirtualJoy : public Component, public PointerListener {
public:
    /// One frame.
    void UpdateInput();
    /// In degrees per second.
    Vec2 GetMoveSpeed() const { return moveSpeed; }

    void OnCreated() override { AwakeProc(); }
    void OnPointerDown(const PointerEvent& event) override;

protected:
    virtual void AwakeProc();

private:
    void TouchToControl();
    void Release();

    Vec2 moveSpeed{0}, targetMoveSpeed{0};
    float moveAcceleration = 0;
    float maxSpeed = 30;
    /// The pixels per second that count as one degree per second.
    float touchSpeedStandard = 1;
    bool isPress = false;
    int touchid = -1;
    Vec2 curTouchPos{0}, lastTouchPos{0};
};

}  // namespace game::GameInput
