#pragma once

#include <vector>

#include "modes/challenge/AIPlayer.h"
#include "modes/challenge/ChallengeDataManager.h"

namespace game {

/// The simulated field of a challenge run. It outlasts the scenes of the run's rounds.
class AIChallegeDataManager {
public:
    /// Also the player's own id in the rank table.
    static constexpr int playerCount = ChallengeDataManager::kFieldSize;

    static inline std::vector<AIPlayer> aiPlayerList;  ///< By id.
    static inline std::vector<int> sortResult;         ///< Ids, the lowest total first.
    static inline std::vector<int> uncomplPlayers;     ///< The ids of those who still have arrows.
    static inline const GameLevData* gameLevData = nullptr;
    static inline int curRoundArrows = 0;
    static inline bool isRoundArrowCompelete = false;  ///< The last arrow asked for has been shot.
    static inline bool isRoundCompelete = false;
    static inline bool isGameOver = false;
    static inline bool isChallengeAIReady = false;

    /// Empties the field.
    static void InitAiData();
    /// Fills it with players of level 1.
    static void GeneralAiPlayer();
    /// Fills it with players around the level of that many rings.
    static void GeneralAiPlayerByLev(int ring);
    /// A new field, planned and ready, for a player whose best is that many rings.
    static void PrepareField(int ring);
    static int GetPlayerLev(int ring) { return ChallengeDataManager::GetPlayerLev(ring); }

    static void InitDataForNewRound();
    /// Everybody who has an arrow shoots one.
    static void RefreshRoundArrowData();
    /// Moves a player whose total has grown to its place in `sortResult`.
    static void MerchOneRstToSortList(int id);

    static const AIPlayer& GetAiPlayerData(int id) { return aiPlayerList.at(id); }
    /// From 1 to `playerCount` + 1. A tie may go either way.
    static int GetRank(int rings);
    static int GetIdByRank(int rank) { return sortResult.at(sortResult.size() - rank); }

private:
    /// The position in `sortResult` that `rings` comes after; -1 below them all.
    static int BinarySearchOrder(int rings, int low, int high);
};

}  // namespace game
