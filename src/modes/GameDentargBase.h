#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modes/AiMatchData.h"

namespace game {

struct ArenaData;

/// The rare rivals who shoot at the player's target: to show off, or having given up.
enum class AiBehavior { normal, winWithProvocation, winWithProvocationAhead, loseGiveUp };

/// The rival of the current match, and the player's results so far. Each list has an entry for each arena.
class GameAiMatchBase {
public:
    /// The rival's level and the arena, both from 1.
    int curAiLev = 0;
    int curGameLev = 0;
    AiBehavior behavio = AiBehavior::normal;
    /// The rival is meant to win.
    bool isWin = false;
    /// How many losses in a row are put up with before the rivals get weaker.
    int winRateAdjust = 0;

    std::vector<float> winRate;
    std::vector<int> playCount;
    std::vector<int> winCount;
    /// +n after n wins in a row, -n after n losses.
    std::vector<int> winStreak;
    /// The latest rivals, oldest first.
    std::vector<std::string> lastRematchNames;

    virtual ~GameAiMatchBase() = default;

    int GetAiLev() const { return curAiLev; }
    virtual void GeneralAiBehavio(bool /*isAiWin*/) { behavio = AiBehavior::normal; }
};

/// The opponent model. It rates the player's shooting with an "evaluation", and picks each rival's level so
/// that the player wins about as often as the table expects. The records are stored as they change.
class GameDentargBase : public GameAiMatchBase {
public:
    /// The coming match is a rematch. For the screens and the shooter; the model never reads it.
    bool isSameOppent = false;
    int countryIndex = 0;

    // The current match
    std::vector<int> evaluateRecord;  ///< Of each of the player's hits.
    int arrowCount = 0;               ///< Classic only: the player's releases, and the time-outs.

    // By arena
    std::vector<int> bestEvaluate;  ///< 0 until the player has scored there.
    std::vector<int> bestLev;
    std::vector<int> avgEvaluate;
    std::vector<int> avgEvaluateCount;
    std::vector<int> lastLev;
    std::vector<DentargAiData> aiMatchDatas;

    /// Loads the rivals and the records. The mode's arenas must be loaded.
    void InitData();
    /// Begins a match in the mode's current arena: picks the rival and counts the play.
    void ResetAiData();
    /// Draws a flag for a rival who has not been met lately.
    void GeneralCountry(const std::string& name);
    bool IsOppotentNew(const std::string& name) const;

    /// Notes one of the player's hits. `score` is its precision; `move` the target's cycle, or 0.
    void RecordEvaluate(float score, float wind, float dist, float move);
    static int CalOneArrowEvaluate(float score, float wind, float distance, float move);
    /// The precision of the rival's next shot.
    virtual float CalAiOneShootResult() const;
    /// Ends a match and brings the records up to date.
    void BalanceEvaluate(bool result);

    // The levels that match the player's best and average evaluations
    int CalPlayPreBestLev(int gameLev) const;
    int CalPlayAvgLev(int gameLev) const;
    /// The player owns the bow that the current arena expects.
    bool IsEquipOverThreshold() const;

protected:
    /// `mode` is the word in the stored keys: "Classic" or "Rush".
    explicit GameDentargBase(std::string_view mode) : modeName(mode) {}

    // What a mode supplies
    virtual std::vector<DentargAiData> LoadAiMatchDatas() const = 0;
    /// Fills in every rival's `minEvaluate`.
    virtual void CalAiEvaluate() = 0;
    /// The evaluation of a match in which every shot is like this.
    virtual int CalAiLevEvaluate(float score, float wind, float distance, float move, float shootInterval,
                                 float totoalTime) const = 0;
    /// The arena chosen on the mode's selection screen.
    virtual int GetCurLevel() const = 0;
    virtual const ArenaData& GetArena(int gameLev) const = 0;
    /// The evaluation of the match just played, from the sum of its hits' evaluations.
    virtual int CalMatchEvaluate(int sum) const = 0;

    /// `CalOneArrowEvaluate` before it is cut to a whole number.
    static float CalArrowValue(float score, float wind, float distance, float move);
    const GameAiMatch& GetCurAiMatch() const { return Rival(curAiLev); }

private:
    // The choice of the rival
    void ResetAiMatch();
    bool CheckFirstPlayInThisLev();
    float CalPlayerWinRate(int avgPlayLev) const;
    void GenerateAiLevOverExpectWinRate(int prePlayBestLev, int avgPlayLev);
    void GenerateAiLevBellowExpectWinRate(int prePlayBestLev, int avgPlayLev);
    void CalAiLevAfterWinOverExpect(int prePlayBestLev, int avgPlayLev);
    void CalCommonAiLevAfterWinOverExpect(int prePlayBestLev);
    void CalAiLevAfterFailedOverExpect(int prePlayBestLev, int avgPlayLev);
    void CalAiLevAfterWinBellow(int prePlayBestLev, int avgPlayLev);
    void CalAiLevAfterFailBellow(int avgPlayLev);
    void CorrectLastAiLev();
    void UpdateLastAiLev(int newLev, int id);
    int LevelMatching(int evaluation, int gameLev) const;

    // The records
    void AddPlayCount();
    void CheckBestEvaluate(int evaluation);
    void UpdateAvgEvaluate(int evaluation);
    void CheckBestLev(int evaluation);
    void UpdatePlayWin(bool result);
    void LoadRecords();
    void SaveRecords();
    template <class Visit>
    void ForEachRecord(Visit visit);

    /// The current arena's entry of a record.
    template <class List>
    auto& Here(List& record) const {
        return record.at(curGameLev - 1);
    }
    const GameAiMatch& Rival(int level) const { return Here(aiMatchDatas).matchData.at(level - 1); }

    std::string modeName;
};

}  // namespace game
