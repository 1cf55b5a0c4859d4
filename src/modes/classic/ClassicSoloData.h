#pragma once

#include <vector>

#include "modes/ArenaData.h"

namespace game {

/// One set of a classic match.
struct ClassicRoundData {
    float minWind = 0;
    float maxWind = 0;
    float distBridle = 0;
    int arrowCount = 0;  ///< For each shooter.
    float diffcult = 1;
};

struct ClassicSoloData : ArenaData {
    /// Three sets, then the shoot-off.
    std::vector<ClassicRoundData> roundDatas;
};

}  // namespace game
