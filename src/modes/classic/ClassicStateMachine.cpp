/*
 * Binds the states of a classic match to their handlers: first the shared states of a shot, then
 * the rival's turn and the steps between arrows and sets.
 */
#include "modes/classic/ClassicStateMachine.h"

namespace game {

COMPONENT(ClassicStateMachine, GameStateMachine) {}

void ClassicStateMachine::InitStateFunctions() {
    using enum ShootStatus;
    unmappedLogLevel = Log::Level::warning;
    RegisterShotStates();
    Register<ShowSenceFunc>(showSence);
    Register<GotoPlayerTurnFunc>(selfTurn);
    Register<GotoPlayerTurnFunc>(otherTurn);
    // An empty handler still counts as a registration, so this state is not treated as unmapped.
    Register<DoNothingFunc>(aimTimeOut);

    Register<OtherIdleFunc>(otherIdle);
    Register<OtherDrawArrowFunc>(otherDrawArrow);
    Register<OtherAimingFunc>(otherAim);
    Register<OtherShootingFunc>(otherShooting);
    Register<OtherShowResultFunc>(otherShowResult);
    Register<OtherMoveToCenterFunc>(otherMoveToBridleCenter);

    Register<NextArrowFunc>(nextArrow);
    Register<JudeWhoWinFunc>(judgeWhoWin);
    Register<DoNothingFunc>(overTimePrepaer);
    Register<WaitForContinueFunc>(waitContinue);
    Register<GameOverFunc>(gameOver);
}

}  // namespace game
