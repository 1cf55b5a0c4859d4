#pragma once

#include <functional>
#include <vector>

#include "shooting/GameLevData.h"

namespace game {

class AIManager;

/// A row of the rank table.
struct CurRoundRankRst {
    /// A player of the field, or `ChallengeDataManager::kFieldSize` for the player.
    int id = 0;
    int rank = 0;
    /// The HUD has animated this row.
    bool isUpdate = false;
};

/// The challenge ranking: its rounds, the run in progress, the player's records and the rank table.
class ChallengeDataManager {
public:
    /// How many simulated players take part.
    static constexpr int kFieldSize = 24;

    static inline std::vector<GameLevData> challengeDatas;
    static inline int fullArrowCounts = 0;  ///< Over all rounds.
    static inline int fullRings = 0;        ///< The most that a run can score.

    // The run
    static inline int curIndex = 0;  ///< The round, from 0.
    static inline int surplusArrowCount = 0;
    static inline int curRings = 0;
    static inline int totalArrowCounts = 0;
    static inline int rank = 100;
    static inline int lastRank = 100;
    static inline std::vector<CurRoundRankRst> curRankList;
    static inline bool isNewRecord = false;

    // Saved records
    static inline int historyRingsRecord = 0;
    static inline int historyOldRingsRecord = 0;  ///< The best rings that have been rewarded.
    static inline int historyRoundRecord = 0;     ///< From 1.
    static inline int historyRankRecord = 0;      ///< 0 for none.
    static inline int googleHistRank = -1;        ///< On the online leaderboard; -1 for none.

    static void InitChallengeData();
    static void ReadLocalChallengeRecord();

    static int GetChallengeBestRings() { return historyRingsRecord; }
    static int GetChallengeOldRecord() { return historyOldRingsRecord; }
    static int GetChallengeBestRound() { return historyRoundRecord; }
    static int GetChallengeBestRank() { return historyRankRecord; }
    static int GetGoogleHistRank() { return googleHistRank; }
    static void SaveChallengeBestRings(int rings);
    static void SaveGoogleOldRecord(int rings);
    /// `round` counts from 0.
    static void SaveChallengeBestRound(int round);
    static void SaveChallengeBestRank(int bestRank);
    static void SaveGoogleHistRank(int boardRank);

    static const GameLevData* GetCurRoundData();
    static int GetRoundDataCount() { return static_cast<int>(challengeDatas.size()); }
    static bool IsLastRound() { return curIndex >= GetRoundDataCount() - 1; }

    /// Begins a run, with the player last.
    static void ResetChallengeData();
    static int BalanceReward();
    /// Saves the records that this run has broken.
    static void CheckBreakRecord();
    static bool IsBreakRecord() { return isNewRecord; }

    /// Names the field's n-th best player, from 1.
    using IdByRank = std::function<int(int)>;
    /// Sets `rank` and rebuilds the table's ten rows around it.
    static void UpdateRank(int playerRank, const IdByRank& idByRank);
    /// The same, for a total of `rings` in the field as it stands.
    static void UpdateRank(int rings, const AIManager& aiManager);

    /// The gold that a rise on the online leaderboard earns, for the caller to pay.
    static int CheckRewardGold(int newRank);
    /// From 1 to 7.
    static int GetPlayerLev(int ring);

private:
    static void UpdateRankListWhenFirstSeven(const IdByRank& idByRank);
    static void UpdateRankListWhenMiddle(int start, const IdByRank& idByRank);
    static void AddRankRows(int first, int last, const IdByRank& idByRank);
};

}  // namespace game
