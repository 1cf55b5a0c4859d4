#pragma once

#include <vector>

#include "shooting/GameLevData.h"

namespace game {

/// The missions, which of them are done, and the pool of up to five on offer. A mission's `id` is its
/// position in the table, from 0; an `index` is a slot of the pool.
class MissionDataManager {
public:
    /// The slot being played.
    static inline int curIndex = 0;
    static inline std::vector<GameLevData> missionDatas;
    /// In rising order.
    static inline std::vector<int> uncompeleteMissions;
    /// The pool.
    static inline std::vector<int> curMissions;
    /// A flag for each completed mission.
    static inline std::vector<int> mapsetMission;
    static inline int skipMissionCount = 0;

    static void InitMissionData();

    static int GetMissionCount() { return static_cast<int>(missionDatas.size()); }
    static int GetUncompleteMissionCount() { return static_cast<int>(uncompeleteMissions.size()); }
    static int GetCompleteCount() { return GetMissionCount() - GetUncompleteMissionCount(); }
    /// Those won by play rather than skipped.
    static int GetFinishChallengeCount() { return GetCompleteCount() - skipMissionCount; }
    static const std::vector<int>& GetCurMissionsPool() { return curMissions; }
    static const std::vector<int>& GetBitMaps() { return mapsetMission; }

    /// Replaces the pool, and tells how many missions it now holds.
    static int GenerateBitchMission();
    /// -1 if `curIndex` is outside the pool.
    static int GetCurMissionDataId();
    /// Null outside the pool.
    static const GameLevData* GetCurMissionData(int index);
    static const GameLevData* GetCurMissionLevData();

    /// It was won or skipped.
    static void FinishOneMission(int id);
    /// Its reward is being collected.
    static void CheckMissionFinish(int id);
    static void RemoveMissionAfterAward(int index);
    static void SkipAMission();

private:
    static void LoadPool();
    /// Draws the pool from the first `window` uncompleted missions.
    static void GeneralCurMissisonWithLimit(int window);
};

}  // namespace game
