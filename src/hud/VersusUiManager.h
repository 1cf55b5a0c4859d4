#pragma once

#include "hud/GameUiBaseManager.h"

namespace game {

struct ArenaData;
class GameDentargBase;

/// What the HUDs of matches against a rival share: the two plates, the warning that time is short, and a
/// pause panel that does not stop the match.
class VersusUiManager : public GameUiBaseManager {
public:
    // Set by the template
    Ref<Image> btmPlayer1, btmPlayer2;  ///< By shooting order.
    Ref<Image> palGameResult;           ///< The score board.
    Ref<Image> imgTimeOutFade;

    void AwakeProc() override;
    /// `LoadGameBorder`, `ResetScore`, the trial badges and the banner advertisement.
    void StartProc() override;
    /// Fills in both plates.
    void LoadGameBorder() override;
    void pauseGame() override;
    void ResumeGame() override;
    Ref<Object> GetGameDataBorder() override { return palGameResult->object(); }
    virtual void ResetScore() = 0;
    virtual void RecordScore(bool isSelf) = 0;

    /// The back key.
    void OnUpdate() override;

protected:
    virtual const ArenaData& Arena() const = 0;
    virtual const GameDentargBase& Rival() const = 0;

    /// 1 or 2.
    int SlotOf(bool isSelf) const;
    Ref<Image> PlateOf(bool isSelf) const { return SlotOf(isSelf) == 1 ? btmPlayer1 : btmPlayer2; }
    /// Puts that shooter's face and flag on `block`.
    void ShowPictures(Widget block, bool isSelf);
    /// Starts the flash, unless the controller's `isTimeCritical` says that it has been started.
    void AimTimeCritica();
    /// Gives the match up, which ends the win streak. The menus then open on the topmost screen.
    void Forfeit();
};

}  // namespace game
