#pragma once

#include "foundation/Game.h"

namespace game {

/// The score of a game that is shot alone. It outlasts the game, for the result screen to read.
class RingsManager : public Component {
public:
    static inline int totalScore = 0;
    /// The latest arrow's points, extra ones included.
    static inline int curRing = 0;

    Ref<Text> text;
    Ref<Text> txtTargetScore;  ///< Training only.

    /// Leaves the display as it is.
    static void AddScore(int socre) { totalScore += socre; }
    void RefreshUi();

    void OnCreated() override;
    void OnStart() override;
};

}  // namespace game
