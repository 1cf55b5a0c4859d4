#pragma once

#include <map>
#include <memory>

#include "shooting/GameStateFunction.h"

namespace game {

/// Runs the state of the controller's status. Its own table serves training and missions; the other modes
/// override `InitStateFunctions`.
class GameStateMachine : public Component {
public:
    Ref<GameControl> gameControl;

    virtual void InitStateFunctions();
    virtual Ref<GameControl> GetGameControl() const { return gameControl; }
    /// One frame. A status without a state is logged.
    void StateUpdate();

    void OnStart() override { InitStateFunctions(); }

protected:
    template <class State>
    void Register(ShootStatus status) {
        stateFunctions[status] = std::make_unique<State>();
    }
    /// The ten states that every mode has: `idle`, `nextDrawPrepare` to `moveToBridleCenter`, `nextRound`
    /// and `finish`.
    void RegisterShotStates();

    Log::Level unmappedLogLevel = Log::Level::error;

private:
    std::map<ShootStatus, std::unique_ptr<GameStateFunction>> stateFunctions;
};

}  // namespace game
