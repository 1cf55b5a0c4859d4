/*
 * Maps each `ShootStatus` to a state object and, once per update, runs the one that matches the
 * controller's status.
 */
#include "shooting/GameStateMachine.h"

namespace game {

COMPONENT(GameStateMachine, Component) {
    FIELDS(gameControl);
}

void GameStateMachine::RegisterShotStates() {
    using enum ShootStatus;
    Register<IdleFuc>(idle);
    Register<DrawPrepareFunc>(nextDrawPrepare);
    Register<DrawArrowFunc>(drawArrow);
    Register<AimFunc>(aiming);
    Register<ShootForecastFunc>(shootForecast);
    Register<ShootingFunc>(shooting);
    Register<ShowResultFunc>(showResult);
    Register<MoveToCenterFunc>(moveToBridleCenter);
    Register<NextRoundFunc>(nextRound);
    Register<FinishGameFunc>(finish);
}

// Registering a status again replaces its state, so an entry placed after `RegisterShotStates`
// wins over the shared one.
void GameStateMachine::InitStateFunctions() {
    using enum ShootStatus;
    RegisterShotStates();
    Register<ShowSenceFunc>(showSence);
    Register<WaitForContinueFunc>(waitContinue);
    Register<GameSuccessFunc>(Sucess);
    Register<GameFailedFunc>(Fail);
    Register<GameOverFunc>(gameOver);
    Register<PauseGameFunc>(pause);
}

void GameStateMachine::StateUpdate() {
    GameControl& control = *GetGameControl();
    // The status is read once: if the state changes it, the new state first runs at the next
    // update.
    const ShootStatus status = control.getShootStatus();
    // `find` keeps an unmapped status from adding an empty entry to the table.
    if (const auto state = stateFunctions.find(status); state != stateFunctions.end()) {
        state->second->Execute(control);
    } else {
        Log::Write(unmappedLogLevel, fmt::format("not exit state:{}", NameOf(status)));
    }
}

}  // namespace game
