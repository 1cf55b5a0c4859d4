#pragma once

#include <string>
#include <vector>

#include "foundation/Game.h"
#include "foundation/GameTypes.h"
#include "shooting/GameLevData.h"

namespace game {

enum class GameStasticsType {
    winTotalGold = 1,
    gamesWin,
    classicWin,
    rushsWin,
    winSteak,
    winPercent,
    classicRecord,
    rushRecord,
    rushBestScore,
    trainRecord,
    missionRecord,
    hitEyeCounts,
    classicWinGold,
    timeWinGold,
};

/// The player's saved state, and what is being played. Read the members freely; change a saved one only
/// through its operation, which stores it at once.
class GameDataManager {
public:
    // This run
    static inline Vec2 screenScale{1};
    /// The physics step at normal speed.
    static inline float fixedDeltaTime = 0.02f;
    static inline bool isGameInit = false;
    /// Clear it before entering the loading scene to wipe the save and load afresh.
    static inline bool isReloadOver = true;
    /// Set it before entering the loading scene to come out at the main menu.
    static inline bool isReLoadWithNetWorksProg = false;
    /// The save was of another data version.
    static inline bool isNeedRefreshData = false;
    static inline bool isGameDataPrepare = false;
    static inline GameMode gameMode = GameMode::train;
    static inline int gameFailedTime = 0;
    static inline int otherId = 0;
    static inline std::string otherShowUserId;

    // The player
    static inline int userId = 0;
    static inline std::string showUserId;
    static inline int exp = 0;
    static inline int lev = 1;
    static inline int gold = 0;
    static inline int diamond = 0;
    static inline int ticket = 0;
    static inline int strenth = 0;
    /// The kinds of prop that can be held: all but `timestop`.
    static constexpr int propCount = 3;
    static inline std::vector<int> propCounts = std::vector<int>(propCount);
    static inline int videoCount = 0;
    static inline int signCount = 0;

    // Saved flags
    /// On from the start: the first interstitial is asked for before the save is read.
    static inline bool isAdvOn = true;
    static inline bool isPassCourse = false;
    static inline bool isGuidTraining = false;
    static inline bool isGuidClassic = false;
    static inline bool isGuidChallenge = false;
    static inline bool isGuidRush = false;
    static inline bool isSetFlag = false;
    static inline bool isSinglePrize = false;
    static inline bool isLike = false;

    // Training. Levels count from 1.
    static inline std::vector<GameLevData> trainLevDatas;
    static inline int totalTrainLevel = 0;
    static inline int unlockTrainLevel = 1;
    static inline int curTrainLevel = 1;
    static inline std::vector<int> TrainHistoryRecord;
    static inline std::vector<int> TrainStar;
    /// The level just passed had no stars before.
    static inline bool isTrainNewPass = false;
    /// A newly unlocked level waits to be shown on the map.
    static inline bool isNewTraining = false;

    // Statistics
    static inline int winGold = 0;
    static inline int classicWinCount = 0;
    static inline int rushWinCount = 0;
    static inline int classicPlayCount = 0;
    static inline int rushPlayCount = 0;
    static inline int winSteakCount = 0;
    static inline int bestWinSteakCount = 0;
    static inline int bestRushScore = 0;
    static inline int hitEyeCount = 0;
    static inline int classicWinGold = 0;
    static inline int lastClassicWinGold = 0;
    static inline int timeWinGold = 0;
    static inline int lastTimeWinGold = 0;

    // Start-up
    static void Init();
    static void ResetScreenScale();
    static void LoadGameData();
    /// Deletes every stored setting, whoever owns it.
    static void ResetGameData();

    // Currencies. A change that would go below zero is refused; a sum stops at the largest int.
    static bool ChangeGold(int count);
    static bool ChangeDiamond(int count);
    static bool ChangeCurrecy(CurrencyType type, int count);
    static bool ChangeStrenth(int count);
    static bool ChangeTicket(int count);
    /// Pays the gold, diamonds and strength among the pairs; other kinds are skipped.
    static void ReceiveAwards(const std::vector<AwardType>& awtypes, const std::vector<int>& awards);

    // Props
    static bool ChangeProp(GamePropType type, int count);
    static int GetPropCount(GamePropType type);
    /// In diamonds.
    static int GetPropPrice(GamePropType type);
    /// Uses allowed in one game.
    static int GetPropLimit(GamePropType type);

    // Experience
    static void ChangeExp(int count);
    /// From `level` - 1 to `level`.
    static int GetLevNeedExp(int level);
    /// The total at which the current level began; throughout level 1, all that has been earned.
    static int GetCurLevNeedExp();
    static int GetCurLevGradeExp();
    /// The way to the next level, up to 1.
    static float CalPrecentGrade();
    static void CalLev();

    // Flags and counters
    /// The tutorial was finished or skipped.
    static void FinishCourse();
    static void GuidTraingingOver();
    static void FinishClassicGuid();
    static void FinishRushGuid();
    static void FinishChallengeGuid();
    static void FinishSetFlag();
    static void FinishSinglePrize();
    static void SetRate();
    static void NewSign();
    static void NewVideo();

    // The current game
    /// Null in the modes that have no level record: classic, rush and the course.
    static const GameLevData* GetGameLevData();
    static TargetType GetBridleType();
    static bool IsShowNative();
    /// Draws an id for a simulated rival.
    static void GeneralOtherId();

    // Statistics
    static void LoadStasticsData();
    /// `count` is the new total. `classicRecord` and `rushRecord` set the games played.
    static void SetStaticData(GameStasticsType type, int count);
    static void SetWinSteak(int count);
    static std::string GetStasticString(GameStasticsType type);

    // Training. Outside the table, stars and records read 0 and are not written.
    static void LoadTrainData();
    static void ReadLocalTrainData();
    /// Null, with an error in the log, outside the table.
    static const GameLevData* GetTrainLevData(int id);
    static int GetTrainStar(int level);
    static void SetTrainStar(int level, int value);
    /// The score of the level's latest pass.
    static int GetTrainHisRcd(int level);
    static void SetTrainHisRcd(int level, int value);
    static int GetUnlockTrainLev() { return unlockTrainLevel; }
    static void SetUnlockTrainLev(int value);
    static void SetNewTrainingFlag(bool value);
    /// Levels with three stars, the table's last aside.
    static int GetPerfectCount();
    static int GetPassTrainingCount();
};

}  // namespace game
