#pragma once

#include <string>
#include <string_view>

#include "foundation/Game.h"
#include "foundation/GameTypes.h"

namespace game {

struct ArenaData;
class GameDentargBase;

/// Classic or rush, as the screens before and after a match see it. They serve both modes through this.
class DuelMode {
public:
    static const DuelMode& Classic();
    static const DuelMode& Rush();

    const GameMode gameMode;
    /// The leaderboard's index at the bridge.
    const int board;
    const std::string_view matchingCanvas;
    /// Shown on the arena cards.
    const std::string rule;

    // Arenas count from 1.
    virtual int ArenaCount() const = 0;
    virtual const ArenaData& Arena(int number) const = 0;
    virtual int CurLevel() const = 0;
    /// The arena last entered, as stored: it may lie outside the table.
    virtual int LastLevel() const = 0;
    /// Makes it the current arena, and remembers it.
    virtual void ChooseLevel(int number) const = 0;
    const ArenaData& CurArena() const { return Arena(CurLevel()); }

    /// Decides who shoots first in the coming match.
    virtual void DrawPlayOrder() const = 0;
    virtual GameDentargBase& Rival() const = 0;
    /// After `delay`, loads the current arena's range in the background and enters it.
    static Routine StartGameDelay(float delay);

    // The match just played
    virtual GameResult Result() const = 0;
    /// The sets not lost, or the points of a race.
    virtual int Score(bool isSelf) const = 0;

protected:
    DuelMode(GameMode mode, int leaderboard, std::string_view matching, std::string ruleText)
        : gameMode(mode), board(leaderboard), matchingCanvas(matching), rule(std::move(ruleText)) {}
    ~DuelMode() = default;
};

}  // namespace game
