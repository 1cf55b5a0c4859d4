#pragma once

#include <vector>

namespace game {

/// One level of rival in one arena.
struct GameAiMatch {
    int id = 0;
    /// The range of its shots' precision.
    float minScore = 0;
    float maxScore = 0;
    /// The evaluation of a player who matches it; the opponent model works this out at start-up.
    int minEvaluate = 0;
    /// How often such a player should win.
    float reWinRate = 0;
    /// Rush only: the range of its pause between shots, in seconds.
    float minShootInterval = 10;
    float maxShootInterval = 12;

    // Reserved: no rule reads these at present.
    int needIntegration = 0;
    int grow = 0;
    float normPlayProb = 0.6f;
    float diffcultResistance = 0;
};

/// The rivals of one arena, weakest first.
struct DentargAiData {
    int id = 0;
    std::vector<GameAiMatch> matchData;
};

}  // namespace game
