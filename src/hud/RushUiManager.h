#pragma once

#include "hud/VersusUiManager.h"

namespace game {

class ExcetingUi;

/// The HUD of a rush race (core/RushUiController): the running scores, the start signal, the clock and the
/// excitement meter.
class RushUiManager : public VersusUiManager {
public:
    // Set by the template
    Ref<Image> imgReady;
    Ref<Image> imgTime;
    Ref<Image> palFinishProm;
    Ref<Object> rivalPoints;
    Ref<ExcetingUi> excetingUi;  ///< May be absent.

    void LoadGameBorder() override;
    void ResetScore() override;
    void RecordScore(bool isSelf) override;
    void pauseGame() override;
    void BackUiLayer() override;
    /// Under the rival's plate: in the middle of the screen they would pass for the player's own.
    void ShowRivalPoint(int realScore) { Run(ShowPointDelay(realScore, false, rivalPoints)); }

    /// "READY" and "GO!", while the clock and the meter slide in.
    void ReadyForGame();
    /// Keeps the clock up to date for as long as the race runs.
    void BeginRefreshLastTime();
    void RefreshLastTime();
    void ShowFinishProc();

private:
    const ArenaData& Arena() const override;
    const GameDentargBase& Rival() const override;

    Routine AnnounceStart();
    void Announce(std::string word);

    bool isCutdown = false;  ///< The last seconds have been sounded.
};

}  // namespace game
