#pragma once

#include <span>

#include "foundation/GameTypes.h"
#include "screens/UiHelpers.h"

namespace game {
class TopUiManager;
}

/// Paying and showing awards, the same way on every screen.
namespace game::Awards {

/// Of a list of awards, only this many are shown and paid.
constexpr int kSlots = 2;

/// Where an award came from, as the analytics number it for each currency.
struct Source {
    int gold = 0;
    int diamond = 0;
};
constexpr Source kSignIn{1, 1};
constexpr Source kGiftBox{1, 4};
constexpr Source kVideo{2, 2};
constexpr Source kTask{4, 4};

/// How many of them are shown and paid.
int Count(std::span<const AwardType> types);

/// Pays gold, diamonds or strength; any other kind gives nothing.
void Credit(AwardType type, int amount);
/// Pays, and reports it.
void Credit(AwardType type, int amount, Source source);

/// The names of a layout's award slots, which are numbered from 1, and of the amount in each.
struct SlotNames {
    std::string_view slot = "award";
    std::string_view amount = "txtAward";
};
/// The picture in slot `index`, counted from 0.
Ref<Image> Icon(Widget root, int index, SlotNames names = {});
/// Fills the slots below `root`, and hides those left over.
void Show(Widget root, std::span<const AwardType> types, std::span<const int> amounts, SlotNames names = {});

/// Pulses the bar's counter at the moment an icon that leaves now reaches it.
void RefreshCounterOnArrival(Ref<TopUiManager> bar, AwardType type);
/// Sends a copy of `icon` to the bar's counter, if the bar has one for that kind.
void FlyToBar(Widget icon, Ref<TopUiManager> bar, AwardType type);
/// Pays the awards that are shown below `root`, and sends their icons to the bar.
void Collect(Widget root, std::span<const AwardType> types, std::span<const int> amounts, Source source,
             Ref<TopUiManager> bar);

}  // namespace game::Awards
