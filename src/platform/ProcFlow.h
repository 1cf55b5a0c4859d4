#pragma once

#include <string>

#include "foundation/Game.h"
#include "platform/SDKEventType.h"

namespace game {

/// One step of a request flow. Steps are numbered from 1.
struct ProcFlow {
    static constexpr int kNone = -1;

    SDKEventType type;
    int NextWhensuccess = kNone;
    int NextWhenfail = kNone;
    Ref<Component> callbackClass;  ///< The screen that a callback step tells.
};

/// The arguments and counters of the running flow.
struct SDKProcessData {
    int score = 0;
    std::string usrId;
    int index = 0;            ///< The leaderboard.
    int curCollectCount = 0;  ///< Friends' pictures received,
    int collectCount = 0;     ///< and expected.
};

}  // namespace game
