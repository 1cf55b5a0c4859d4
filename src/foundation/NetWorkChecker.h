#pragma once

#include "foundation/Game.h"

namespace game {

/// Watches a match against a rival. It shows its child "palNetWorkProm" while the network is down, and leaves
/// the match after a long loss of the network, or on the player's return from a long absence.
class NetWorkChecker : public Component {
public:
    void OnStart() override;

private:
    /// Runs `check` twice a second until it says that the match is lost, and then leaves.
    Routine Watch(bool (NetWorkChecker::*check)());
    bool IsNetworkLost();
    bool IsBackTooLate();

    bool isNetworkOk = true;
    int networkUnreachTimes = 0;  ///< Checks in a row without a network.
    int uninvalidTime = 0;        ///< Checks in a row without the focus.
    bool isGoOutToLong = false;
};

}  // namespace game
