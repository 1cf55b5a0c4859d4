#pragma once

#include <vector>

#include "foundation/Game.h"
#include "foundation/GameTypes.h"
#include "shooting/GameLevData.h"

namespace game {

class BridleManager;
class ShooterManager;

/// Starts a game scene: creates the mode's controller and the targets. It is then the scene's registry.
class GameSenceInitor : public Component {
public:
    /// Lets the scene be started without the loading screen, as `gamemode` and `level` say.
    bool isTest = false;
    GameMode gamemode = GameMode::train;
    int level = 1;
    Ref<Object> gameSence;  ///< The scenery's root.

    /// The targets in play, nearest first; in a classic match, one for each shooter.
    std::vector<Ref<Object>> listBridleFrame;
    Ref<Object> gameController;
    std::vector<Ref<Object>> shooters;
    Ref<Object> gameInfo;
    int bridleIndex = 0;  ///< How many targets are used up.

    /// That of the current scene; absent outside the game scenes.
    static Ref<GameSenceInitor> Find();
    int GetSenceId() const;
    /// Chooses the level, arena or mission slot (from 1) of a direct start, as its screen would.
    static void ChooseGame(GameMode mode, int number);

    void CreateBridle();
    void CreateBridleForCourse();
    void CreateBridleForClassic();
    void ResetBridlesForClassic();
    void CreateBridleForRush();
    Ref<Object> GetCurBridle() const;
    /// Absent outside classic matches.
    Ref<Object> GetOtherBridle() const;
    /// Retires the current target if it is used up and another waits.
    bool CheckOverBridleLife();

    Ref<ShooterManager> GetShooterManager(int idx) const;
    void ResetShooters();
    void ResetShooter(int index);

    void OnCreated() override;

private:
    void InitGameController();
    void LoadingDataForTest();
    Ref<BridleManager> AddTarget(TargetType type);
    Ref<BridleManager> TargetAt(int index) const;
};

}  // namespace game
