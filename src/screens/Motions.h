#pragma once

#include "engine/ui/Pointer.h"
#include "foundation/Game.h"

// Ornamental movement that layouts ask for by themselves. It ignores the time scale.
namespace game {

/// Enlarges its object's button while it is pressed.
class PressFeedback : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    bool isEnlarged = false;
};

/// Turns its object in the screen's plane.
class Spin : public Component {
public:
    float speed = 90;  ///< Degrees a second, anticlockwise.

    void OnUpdate() override;
};

/// Lets its object breathe between scale 1 and 1 + `amount`.
class Pulse : public Component {
public:
    float amount = 0.06f;
    float period = 1.2f;

    void OnUpdate() override;
};

/// Floats its object to and fro about its place.
class Sway : public Component {
public:
    Vec2 reach{0, 6};
    float period = 2.4f;
    float phase = 0;  ///< In periods.

    void OnUpdate() override;

private:
    Vec2 shift{0};
};

}  // namespace game
