#pragma once

#include "foundation/Game.h"

/// Brings the tables, the save and the bridge into being, in steps. A broken table ends the application with
/// a message, before anything is stored. `owner` runs the routine that fetches the shop's prices.
namespace game::GameLoader {

/// One step a frame, then waits for the prices and calls `Finish`.
Routine LoadInSteps(Ref<Component> owner);
/// Every step now, for a range that is started without the loading screen. False if a table is broken.
bool LoadAtOnce(Ref<Component> owner);
/// Marks start-up as over, so that the loading screen will not load the data again.
void Finish();

/// Decides whether the bridge is on, makes it and asks for the start-up advertisement.
void InitSDK();

}  // namespace game::GameLoader
