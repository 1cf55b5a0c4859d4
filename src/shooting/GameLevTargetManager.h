#pragma once

#include <string>
#include <vector>

#include "shooting/GameLevData.h"

namespace game {

/// The goals of the level in play: their progress, the stars and the award. The state lasts from one
/// `ResetTargetData` to the next, so the result screens can read it. Goals are indexed from 0.
class GameLevTargetManager {
public:
    static inline int passNeedStar = 1;
    static inline int targetCount = 0;
    static inline int award = 0;
    /// The experience that the level has paid.
    static inline int expAward = 0;
    static inline std::vector<GameTargetData> gameTargetList;
    static inline std::vector<int> gameTargetRecord;
    /// A copy of the level in play.
    static inline GameLevData gameLevData;
    /// The goals that the HUD has announced.
    static inline std::vector<bool> isPass;
    static inline int starCount = 0;
    static inline bool result = false;

    /// Takes up the current level; a mode without one has no goals.
    static void ResetTargetData();

    // Progress
    static void CheckChangeTargetRecWithRing(int rings);
    /// A miss.
    static void CheckChangeTargetRecOutObj();
    /// A bull's-eye.
    static void CheckChangeTargetRecHitSomeThing();
    static void CheckHitColorGift(int color);
    static void CheckHitColorBottle(int color);
    /// Gifts or bottles left.
    static void CheckGiftLeft(int count);

    // One goal
    static int GetTargetCount() { return targetCount; }
    static const GameTargetData& GetTargetConf(int targetNum) { return gameTargetList.at(targetNum); }
    /// Its progress: a count, not a share.
    static float GetPercentData(int index);
    static bool IsPassTarget(int targetNum, bool isFinishGame);
    static bool IsPassed(int index) { return isPass.at(index); }
    static void SetPassed(int index, bool value) { isPass.at(index) = value; }

    // The level
    /// Every necessary goal is met.
    static bool IsPassThisLev(bool isFinishGame);
    /// A necessary goal can no longer be met.
    static bool IsFailedThisLev();
    /// How many goals are met.
    static int GetFinishStar(bool isFinish);
    /// `scores` reaches a training level's third and highest goal.
    static bool CheckFinishTrainAllTarget(int scores);
    static bool CheckGameSuccessAdvance();
    static bool CheckGameFailedAdvance();
    /// The time limit of the current level; 0 if it has none.
    static float GetRushTargetTime();

    // Awards
    /// Sets `award` from `starCount`.
    static void BalanceAwardWhenFinish(bool isSuccess);
    /// What the mission in that slot of the pool pays with the current arrow.
    static int BalanceMissionReward(int index);
    static int BalanceMissionAward(int index) { return BalanceMissionReward(index); }

    // Texts
    /// For the HUD, which adds the value.
    static std::string GetTargetDesc(const GameTargetData& target);
    static std::string GetTargetDescForMission(const GameTargetData& target);
};

}  // namespace game
