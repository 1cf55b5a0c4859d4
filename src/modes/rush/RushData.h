/*
 * Holds one rush arena: the shared arena fields plus its distance and wind limits.
 */
#pragma once

#include "modes/ArenaData.h"

namespace game {

struct RushData : ArenaData {
    float distBridle = 0;
    float minWind = 0;
    float maxWind = 0;
    float diffcult = 0;
};

}  // namespace game
