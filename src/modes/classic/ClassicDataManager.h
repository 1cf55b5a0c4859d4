#pragma once

#include <array>
#include <vector>

#include "modes/classic/ClassicSoloData.h"

namespace game {

/// The classic arenas and the state of the match: three sets against one rival, then shoot-offs if need be.
class ClassicDataManager {
public:
    /// The `gameRound` of every shoot-off.
    static constexpr int kShootOff = 4;
    /// The distance of a shooter who has not hit.
    static constexpr float kNoHit = -1;
    /// Metres: the farthest that a set is shot in the range numbered `scene`, where its lanes are still open.
    /// Farther out the range's own far scenery crosses them and stands in front of the targets, and a
    /// shoot-off that no arrow can decide would be shot again for ever, so a set that the table puts farther
    /// is shot at this distance. The lanes of the Wild Forest and the Ice Castle stay open as far as a table
    /// may put a set.
    static float FarthestScoring(int scene);

    static inline std::vector<ClassicSoloData> classicSoloDatas;
    /// Arenas count from 1.
    static inline int curLevel = 1;
    static inline int lastGameLev = 1;

    /// The set, from 1.
    static inline int gameRound = 1;
    /// What each shooter has left in this set.
    static inline int arrowCount = 0;
    static inline std::array<int, kShootOff> selfScore{};
    static inline std::array<int, kShootOff> otherScore{};
    static inline std::array<GameResult, kShootOff> isWin{};
    /// Whose turn it is: 0 for the shooter who opens.
    static inline int curPlayerIndex = 0;
    /// How far from the centre each shooter's latest hit lies, in shooting order.
    static inline std::array<float, 2> extraDist{kNoHit, kNoHit};
    static inline GameResult gameResult = GameResult::fail;

    static void LoadLocalData();
    static void InitClassicData();

    // Null outside the table
    static int GetClassicSoloCount() { return static_cast<int>(classicSoloDatas.size()); }
    static const std::vector<ClassicSoloData>& GetClassicSoloDatas() { return classicSoloDatas; }
    static ClassicSoloData* GetClassicData(int id);
    static ClassicSoloData* GetCurClassicData();
    static const ClassicRoundData* GetCurRoundClassicData();

    /// Draws who opens; in the very first match it is the player.
    static void GeneneralPlayOrder();
    static void SetLastGameLev();

    static bool IsShootOff() { return gameRound >= kShootOff; }
    /// Begins a match.
    static void InitRoundData();
    /// Begins the next set or shoot-off.
    static void ResetRoundData();

    // In the current set
    static void RecordScore(bool isSelf, int score);
    static int GetScore(bool isSelf);
    static void SetExtalDist(bool isSelf, float extralDist);
    static float GetExtalDist(bool isSelf);
    /// Decides the set, and records that.
    static GameResult CalRoundResult();
    static GameResult GetRoundResult();
};

}  // namespace game
