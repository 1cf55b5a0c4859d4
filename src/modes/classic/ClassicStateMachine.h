#pragma once

#include "shooting/GameStateMachine.h"

namespace game {

/// The states of a classic match: those of a shot, and those of the rival's turn and of the sets.
class ClassicStateMachine : public GameStateMachine {
public:
    void InitStateFunctions() override;
};

}  // namespace game
