#pragma once

#include "screens/UiHelpers.h"

// The small pop-ups that lead a new player on. Each expects to be the top pop-up.
namespace game {

/// Invites the player, once, to a classic match ("palClassicGuid") or to the missions ("palChallengeGuid").
/// It opens over a training result, which lies over the training map.
class GameGuid : public Component {
public:
    Ref<Image> imgProm;  ///< The pointing hint; may be absent.

    void OnStart() override { ShowGuid(); }

    void ClickBtnClassic();
    void ClickBtnClose();
    void ClickBtnChallenge();
    void ClickBtnCloseChallenge();

private:
    void ShowGuid();
};

/// Asks for a rating ("palRate"). Declined the first time, it asks once more.
class PlayerLike : public Component {
public:
    void ClickLike();
    void ClickClose() { RateOrNot(); }

private:
    void RateOrNot();
    Routine GotoLikeDelay();

    bool isRate = false;
};

/// Sends the player to the training map.
class ModeUnlock : public Component {
public:
    void ClickBtnTraining();
    void ClickBtnClose();

private:
    Routine UnlockClickDelay();

    bool isClicking = false;
};

}  // namespace game
