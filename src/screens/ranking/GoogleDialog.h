#pragma once

#include "foundation/Game.h"

namespace game {

/// A pop-up that leads to the store's rating page, to sharing, and to the game service's leaderboard.
class GoogleDialog : public Component {
public:
    void LikeBtnCallback();
    void ShareBtnCallback();
    void RankBtnCallback();
    void CloseBtnCallback() { object().Hide(); }
};

}  // namespace game
