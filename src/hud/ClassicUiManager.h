#pragma once

#include <optional>
#include <vector>

#include "hud/VersusUiManager.h"

namespace game {

/// The HUD of a classic match: the sets and their cups, whose turn it is, and the time left to aim.
class ClassicUiManager : public VersusUiManager {
public:
    // Set by the template
    Ref<Image> palRoundResult;
    Ref<Slider> sldAimTime;
    Ref<Image> imgOverTime;  ///< Waits its own width to the left of its place.
    Ref<Image> imgNotYourTurn;
    Ref<Image> imgTargetOwner;  ///< Says whose the waiting target is; its pivot is the tip of its tail.

    void StartProc() override;
    void LoadGameBorder() override;
    void BackUiLayer() override;
    void OverGame() override;
    void OnAfterFrame() override;

    // The score board
    void BeginClassicGame() { HoldTarget(false); }
    void SetRound();
    void ResetScore() override;
    void RecordScore(bool isSelf) override;

    // A turn
    void ShowPlayerTurn();
    void StartReflushAimTime();
    void ReflushAimTime();
    void EndAimTime();
    /// `position` is on the screen.
    void ShowNotYourTurn(Vec3 position);

    // The end of a set, and the shoot-off (ClassicUiResults.cpp)
    void ShowRoundResult(GameResult result);
    /// Counts down, and then tells the controller.
    void OverTimePrepare();
    void ShowOverTimeResult(GameResult result);

private:
    const ArenaData& Arena() const override;
    const GameDentargBase& Rival() const override;

    static Routine ShowTurnBanner(Ref<Object> palTurn);
    void SetAimBar(float value, Color color);

    void FillResultBanner(std::string title, GameResult result);
    void PopResultBanner();
    Routine FlyCup(float delay, bool isSelf, int gameRound, GameResult roundResult);
    Ref<Image> CreateCup(Ref<Object> setView);
    void MarkLostSet(bool isSelf, int gameRound);
    Routine CountDown();

    void FollowWaitingTarget();
    float GameDataFloor() const;

    bool isPrompting = false;        ///< The not-your-turn hint is up.
    std::optional<bool> ownerShown;  ///< Whether the tag was last filled for the player's own target.
    std::vector<Ref<Image>> imgCups;
};

}  // namespace game
