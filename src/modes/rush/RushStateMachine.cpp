/*
 * Registers the shot states, then gives the three waiting states around a race a handler that does
 * nothing.
 */
#include "modes/rush/RushStateMachine.h"

namespace game {

COMPONENT(RushStateMachine, GameStateMachine) {}

void RushStateMachine::InitStateFunctions() {
    using enum ShootStatus;
    RegisterShotStates();
    for (const ShootStatus wait : {readyForGame, waitForOver, gameOver}) Register<DoNothingFunc>(wait);
}

}  // namespace game
