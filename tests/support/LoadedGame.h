#pragma once

#include "foundation/GameLoader.h"
#include "platform/GameSDKManager.h"

namespace test {

/// Loads every table and the stored settings as start-up does, but at once and without a scene. Call it again
/// to read the settings as a restart would.
inline void LoadGame(uint64_t seed = 1) {
    engine::Random::Pin(seed);
    game::NameResourceRoots();
    if (game::GameLoader::LoadAtOnce(game::GameSDKManager::Create())) game::GameLoader::Finish();
}

}  // namespace test
