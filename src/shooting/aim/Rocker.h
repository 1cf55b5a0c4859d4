#pragma once

#include <string>

#include "foundation/Game.h"

// The weight that `shooterMovement` steers by, and the tools for tuning it.
namespace game {

class shooterMovement;

/// A point mass with drag.
class Rocker : public Component {
public:
    float mass = 1;
    float drag = 0;

    /// Acts during the next physics step.
    void AddForce(Vec3 push) { force += push; }

    void OnPhysicsStep() override;

private:
    Vec3 force{0};
    Vec3 velocity{0};
};

/// Pushes the `Rocker` beside it with the stick.
class TestRocker : public Component {
public:
    float maxForce = 5;

    void OnUpdate() override;
};

/// Takes typed values for the controller's `shooterMovement`. A text that is no number changes nothing.
class TestBowParam : public Component {
public:
    void OnSpeedChanged(std::string text);
    void OnDragChanged(std::string text);
    void OnDSpeedTypeChanged(std::string text);

private:
    Ref<shooterMovement> Movement() const;
};

}  // namespace game
