#pragma once

#include "foundation/Game.h"

namespace game {

/// Makes the simulated field shoot: arrow for arrow with the player, and to its end once the player is out.
class AIManager : public Component {
public:
    void OnStart() override;

    /// The field shoots one arrow, a frame from now.
    void BeginAiPlayRound();
    /// The field shoots all that it has left, a frame from now.
    void ContinueAiPlay();
    void AiPlayGame();
    int CalRank(int rings) const;

private:
    Routine AiPlayRound();
    Routine ContinueAiRoundWhenGameOver();

    /// The round in which the player went out. The field borrows the run's round index to play on.
    int playersLastRound = 0;
};

}  // namespace game
