/*
 * Wraps each operation of `GameControl` in an object with a common `Execute`, so that a state
 * machine can keep them in a table and run whichever one the status selects. The states hold no
 * data of their own; whatever has to last between frames lives in the controller that is passed
 * in.
 */
#pragma once

#include "shooting/GameControl.h"

namespace game {

/// What a state machine runs in each frame of one status.
class GameStateFunction {
public:
    // Virtual because the machine owns its states through pointers to this base.
    virtual ~GameStateFunction() = default;
    // The default does nothing, so a bare state is a valid idle one.
    virtual void Execute(GameControl& /*gamecontrol*/) {}
};

/// A state that is one operation of the controller.
template <void (GameControl::*operation)()>
class CallFunc final : public GameStateFunction {
public:
    // The operation is part of the type, so two aliases of the same operation, such as
    // `PauseGameFunc` and `DoNothingFunc`, are one class. A call through a member pointer still
    // reaches the override if the operation is virtual.
    void Execute(GameControl& gamecontrol) override { (gamecontrol.*operation)(); }
};

using ShowSenceFunc = CallFunc<&GameControl::ShowPlayerTurn>;
using IdleFuc = CallFunc<&GameControl::IdleProc>;
using DrawPrepareFunc = CallFunc<&GameControl::DrawPrepare>;
using DrawArrowFunc = CallFunc<&GameControl::DrawArrow>;
using AimFunc = CallFunc<&GameControl::aimBeforeShoot>;
using ShootForecastFunc = CallFunc<&GameControl::ShootForecast>;
using ShootingFunc = CallFunc<&GameControl::ShootingProc>;
using ShowResultFunc = CallFunc<&GameControl::ShowResultProc>;
using MoveToCenterFunc = CallFunc<&GameControl::MoveToBridleCenter>;
using NextArrowFunc = CallFunc<&GameControl::NextArrowPrapre>;
using NextRoundFunc = CallFunc<&GameControl::GotoNextRound>;
using WaitForContinueFunc = CallFunc<&GameControl::WaitForContinue>;
using FinishGameFunc = CallFunc<&GameControl::FinishGame>;
using PauseGameFunc = CallFunc<&GameControl::DoNothing>;
using GameFailedFunc = CallFunc<&GameControl::GameFailedProc>;
using GameSuccessFunc = CallFunc<&GameControl::GameSuccessProc>;
using GameOverFunc = CallFunc<&GameControl::GameOverProc>;
using DoNothingFunc = CallFunc<&GameControl::DoNothing>;
using JudeWhoWinFunc = CallFunc<&GameControl::JudeWhoWin>;
using GotoPlayerTurnFunc = CallFunc<&GameControl::GotoPlayerTurn>;
using OtherIdleFunc = CallFunc<&GameControl::OtherIdle>;
using OtherDrawArrowFunc = CallFunc<&GameControl::OtherDrawArrow>;
using OtherAimingFunc = CallFunc<&GameControl::OtherAiming>;
using OtherShootingFunc = CallFunc<&GameControl::OtherShootingProc>;
using OtherShowResultFunc = CallFunc<&GameControl::OtherShowResult>;
using OtherMoveToCenterFunc = CallFunc<&GameControl::OtherMoveToBridleCenter>;
using WaitForOver = CallFunc<&GameControl::WaitForOver>;

}  // namespace game
