#pragma once

#include "foundation/GameTypes.h"

namespace game {

/// One prize won.
struct PrizeInfo {
    AwardType awardType = AwardType::none;
    /// The equipment's id or the `GamePropType`; 1 for anything else.
    int id = 0;
    int count = 0;
    /// The equipment's first two properties, as they were before the prize.
    float orcData1 = 0;
    float orcData2 = 0;
    /// The equipment was not owned before.
    bool isNew = false;
};

}  // namespace game
