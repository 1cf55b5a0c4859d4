#pragma once

#include "shooting/GameStateMachine.h"

namespace game {

/// The states of a rush race: those of a shot, and the waits before and after the race.
class RushStateMachine : public GameStateMachine {
public:
    void InitStateFunctions() override;
};

}  // namespace game
