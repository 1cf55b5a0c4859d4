/*
 * Runs two checks side by side, one of the network and one of the focus, each in its own Watch
 * routine with its own counter. Whichever first returns true sends the player back to the loading
 * menu. With test data neither starts.
 */
#include "foundation/NetWorkChecker.h"

#include "engine/host/Device.h"
#include "foundation/GameConfig.h"
#include "foundation/SceneOperator.h"

namespace game {
namespace {

constexpr float kFirstCheckDelay = 1;
constexpr float kCheckInterval = 0.5f;
// The 17th failed check in a row comes 16 intervals, about 8 seconds, after the first.
constexpr int kChecksUntilNetworkLost = 17;
constexpr int kChecksUntilAwayTooLong = 21;

}  // namespace

COMPONENT(NetWorkChecker, Component) {}

void NetWorkChecker::OnStart() {
    if (GameConfig::isTestData) return;
    Run(Watch(&NetWorkChecker::IsNetworkLost));
    Run(Watch(&NetWorkChecker::IsBackTooLate));
}

Routine NetWorkChecker::Watch(bool (NetWorkChecker::*check)()) {
    co_await Seconds{kFirstCheckDelay};
    while (!(this->*check)()) co_await Seconds{kCheckInterval};
    SceneOperator::BackToLoadingMenu();
}

bool NetWorkChecker::IsNetworkLost() {
    // The prompt is touched only when the state changes, not at each check.
    if (isNetworkOk != Device::IsReachable()) {
        isNetworkOk = !isNetworkOk;
        object().Find("palNetWorkProm")->SetActive(!isNetworkOk);
    }
    networkUnreachTimes = isNetworkOk ? 0 : networkUnreachTimes + 1;
    return networkUnreachTimes >= kChecksUntilNetworkLost;
}

bool NetWorkChecker::IsBackTooLate() {
    // Once the absence was too long, the counter no longer matters: the match is left at the first
    // check that finds the focus back.
    if (isGoOutToLong) return Device::HasFocus();
    if (Device::HasFocus()) {
        Log::Warning("Network is ok!");
        uninvalidTime = 0;
    } else {
        Log::Warning("Network is not stable,waiting...");
        isGoOutToLong = ++uninvalidTime >= kChecksUntilAwayTooLong;
    }
    return false;
}

}  // namespace game
