#pragma once

/// Spares new players the full-screen advertisements.
namespace game::AdPacing {

// The training level that must be unlocked before one is shown.
inline constexpr int kFirstLevel = 3;
inline constexpr int kFirstLevelAfterWin = 7;

/// Logs a warning when it says no.
bool AllowsInterstitial(int firstLevel = kFirstLevel);

}  // namespace game::AdPacing
