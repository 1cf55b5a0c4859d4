#pragma once

#include <optional>
#include <vector>

#include "economy/rewards/RewardData.h"
#include "engine/core/Clock.h"

namespace game {

/// The weekly sign-in: one row of awards a day, in order, starting over each week. The pop-up pays the
/// awards.
class SignInDataManager {
public:
    /// Rows received this week, and so the index of today's.
    static inline int receiveCount = 0;

    static void LoadSignData();
    /// Starts a new week when one is due. The week turns only here, at start-up.
    static void CheckSignRefresh();
    static bool NeedRefresh();

    static bool CheckCanReceive();
    static void ReceiveSign();

    /// Null when out of range.
    static const SignInData* GetSignData(int index);
    static int GetSignDataCount();

private:
    static void Save();

    static inline std::vector<SignInData> signDatas;
    static inline std::optional<engine::WallClock::Time> lastReciveDateTime;
    static inline std::optional<engine::WallClock::Time> lastRefreshDateTime;
};

}  // namespace game
