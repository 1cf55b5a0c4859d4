#pragma once

#include <vector>

#include "modes/prize/PrizeInfo.h"
#include "shooting/GameLevData.h"

namespace game {

/// The levels of the prize draw, its saved counters and the prizes of the current game.
class PrizeDataManager {
public:
    static inline std::vector<GameLevData> prizeDatas;
    static inline int drawPrizeCount = 0;  ///< Games ever begun.
    static inline int winPrizeCount = 0;   ///< Prizes ever won.
    static inline int curIndex = 0;
    static inline std::vector<PrizeInfo> prizesThisGame;

    static void InitPrizeData();
    /// Begins a game and chooses its level. The game mode must be `drawPrize` already.
    static void ResetPrizeGameData();
    static const GameLevData* GetCurLevData();
    static int GetPrizeDataCount() { return static_cast<int>(prizeDatas.size()); }

    static int GetPrizeCount() { return static_cast<int>(prizesThisGame.size()); }
    /// Null outside the list.
    static const PrizeInfo* GetPrize(int index);
    /// This game's first equipment prize, if any.
    static const PrizeInfo* GetEquipPrize();
    /// Gives the listed copy, which lasts until the next prize is added.
    static PrizeInfo& AddNewPrize(PrizeInfo prize);

    static void AddPrizeCount();
    static void AddWinCount();
};

}  // namespace game
