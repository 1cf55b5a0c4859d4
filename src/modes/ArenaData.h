#pragma once

#include <string>

#include "foundation/Game.h"
#include "shooting/GameLevData.h"

namespace game {

/// What a classic arena and a rush arena have in common.
struct ArenaData {
    /// From this arena on, the selection screen lets only a bow as strong as `threshold` in.
    static constexpr int kFirstGatedArena = 3;

    int id = 0;
    int fee = 0;     ///< Gold.
    int reward = 0;  ///< Diamonds.
    int scene = 1;
    /// The id of the bow that the arena expects; a gated arena's must be an item of the equipment table.
    int threshold = -1;
    /// In a rush arena, drawn anew for each race.
    TargetType bridleMoveType = TargetType::stationary;
    float bridleMoveRange = 0;
    float bridleMoveCycle = 0;
    /// The player's place in the shooting order of the coming match: 1 or 2.
    int self = 1;
    std::string umengID;

    // Its card on the selection screen
    std::string mapPath;
    Vec3 partiOffset{0};
    int minOnline = 0;
    int maxOnline = 0;

    // In the tables, though no rule reads them at present
    int exp = 0;
    int bridleCount = 1;
    float degreeOfDifficulty = 1;
    int integration = 0;
};

}  // namespace game
