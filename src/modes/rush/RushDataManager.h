#pragma once

#include <vector>

#include "modes/rush/RushData.h"

namespace game {

/// The rush arenas and the state of the race.
class RushDataManager {
public:
    static inline bool isRushDataLoaded = false;
    static inline std::vector<RushData> rushDatas;
    /// Arenas count from 1.
    static inline int curLevel = 1;
    static inline int lastGameLev = 1;

    static inline int selfScore = 0;
    static inline int otherScore = 0;
    static inline GameResult gameResult = GameResult::fail;
    /// Seconds of the race that have passed.
    static inline float rushLastTime = 0;

    static void LoadLocalData();
    /// Only the first call does anything.
    static void LoadRushData();

    // Null outside the table
    static int GetRushDataCount() { return static_cast<int>(rushDatas.size()); }
    static const std::vector<RushData>& GetRushDatas() { return rushDatas; }
    static RushData* GetRushData(int id);
    static RushData* GetCurRushData();

    /// The player always takes the first place.
    static void GeneneralPlayOrder();
    static void SetLastGameLev();

    /// Begins a race.
    static void InitRushData();
    static void RecordScore(bool isSelf, int score);
    static int GetScore(bool isSelf) { return isSelf ? selfScore : otherScore; }
};

}  // namespace game
