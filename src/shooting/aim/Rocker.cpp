/*
 * Moves a weight by pushes and drag, and has tools that push it with the stick or change its
 * tuning from typed text.
 */
#include "shooting/aim/Rocker.h"

#include "shooting/GameSenceInitor.h"
#include "shooting/aim/AimControllers.h"
#include "shooting/aim/GameInput.h"

namespace game {

COMPONENT(Rocker, Component) {
    FIELDS(mass, drag);
}

void Rocker::OnPhysicsStep() {
    const float step = Clock::FrameTime();
    // Emptying `force` makes a push count for one step. The clamp halts the weight where `drag *
    // step` passes 1, instead of throwing it backwards.
    velocity = (velocity + std::exchange(force, Vec3(0)) / mass * step) * Clamp01(1 - drag * step);
    object().SetPosition(object().Position() + velocity * step);
}

COMPONENT(TestRocker, Component) {
    FIELDS(maxForce);
}

void TestRocker::OnUpdate() {
    const Vec3 push(GameInput::MoveAxes(), 0);
    object().Get<Rocker>()->AddForce(MoveTowards(Vec3(0), push, maxForce));
}

COMPONENT(TestBowParam, Component) {
    HANDLERS(OnSpeedChanged, OnDragChanged, OnDSpeedTypeChanged);
}

Ref<shooterMovement> TestBowParam::Movement() const {
    return GameSenceInitor::Find()->gameController->Get<shooterMovement>();
}

void TestBowParam::OnSpeedChanged(std::string text) {
    if (const std::optional<float> number = ParseFloat(text)) Movement()->stability = *number;
}

void TestBowParam::OnDragChanged(std::string text) {
    // While aiming, the drag curve overwrites this each step unless `speedType` is above 9.
    if (const std::optional<float> number = ParseFloat(text)) Movement()->rockerCapsule->drag = *number;
}

void TestBowParam::OnDSpeedTypeChanged(std::string text) {
    // Typed types count from 1: 3 gives 2, and 0 or less gives 0.
    if (const std::optional<int> number = ParseInt(text)) Movement()->speedType = std::max(*number, 1) - 1;
}

}  // namespace game
