#pragma once

#include "engine/storage/Settings.h"

/// Ready-made saves. Each is written over the stored settings, before the first frame.
namespace test::Saves {

/// Every mode is open and the purse is full, but nothing has been bought or collected yet: only what the game
/// hands over at once is owned.
void Rich();
/// A few levels in, without gold, diamonds, strength, tickets or props.
void Broke();

/// Values that the game never stores.
const std::vector<engine::Settings::Value>& Rubbish();
/// Past the tutorial, and every other key holds `value`.
void FillWith(const engine::Settings::Value& value);
/// A rich save in which every third key, chosen by the game's seed, holds some rubbish.
void Damaged();

}  // namespace test::Saves
