#pragma once

#include <string_view>

#include "foundation/GameTypes.h"
#include "screens/UiHelpers.h"

namespace game {

class DuelMode;
class TryEquipPush;

/// What the result screens of classic and rush share: the two shooters' panels, the coin that flies to the
/// winner, and the ways out. The match has paid its awards already; this only shows them.
class DuelResultScreen : public Component {
public:
    Ref<Object> btmResult;
    /// The panels, in shooting order, and their head blocks.
    Ref<Object> imgBtmPlayer1, imgBtmPlayer2;
    Ref<Object> btmHead1, btmHead2;
    /// The winner's coin, and the rival's in a draw.
    Ref<Image> imgAward, imgAwardOther;
    Ref<Button> btnBack;
    Ref<Object> palMask;
    Ref<TryEquipPush> tryEquipPush;

    void OnShown() override;
    void OnUpdate() override;

    void ClickBtnBack();
    /// A new match against a new rival.
    virtual void ClickBtnPlayAgain();

protected:
    virtual const DuelMode& Mode() const;
    int GetFee() const;
    bool CanPayFee() const;

    /// The first show: the panels are filled, and the build-up is to begin. It ends with `ShowAward`.
    virtual void StartProc() = 0;
    virtual void ShowAgain() {}
    virtual void CheckEquipPush() = 0;
    virtual void ShowPlayAgain() = 0;

    /// Sends the coins on their way, then makes the offers and shows the buttons.
    void ShowAward();
    /// Whether a new level brought up its gift.
    bool CheckLevelUp();
    void AllowBack(bool isAllowed);

    Ref<Object> HeadOf(bool isSelf) const { return isSelf == (self == 1) ? btmHead1 : btmHead2; }
    /// `color` names one of the palette.
    void SetStatus(bool isSelf, std::string_view word, std::string_view color);

    /// From the player's side.
    GameResult result = GameResult::fail;

private:
    GameResult GetResult() const;
    int GetPlayerScore(bool isSelf) const;
    void InitData();
    void InitPlayerData(bool isSelf);
    void PlayWhoWin();
    void ShowSendAward();
    void ShowSendOtherAward();
    Routine ShowPlayAgainDelay(float delay);
    /// Appends the coin's flight to `sequence`.
    void SendCoin(Tween sequence, Ref<Image> coin, Ref<Object> head);
    /// The player's, in a draw.
    Ref<Object> WinnersHead() const { return HeadOf(result != GameResult::fail); }

    /// The arena of the match just played, and the player's place in it.
    int arena = 1;
    int self = 1;
    bool isInit = false;
    bool isCanBack = false;
};

}  // namespace game
