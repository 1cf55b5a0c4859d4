/*
 * Scales a fee or an arena's experience by an equipment property.
 */
#include "modes/MatchAwards.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/PublicFunction.h"

namespace game::MatchAwards {

int Gold(int fee) {
    return SaturatingInt((EquipDataManager::GetPropAdd(PropType::bounds) + 1) * static_cast<float>(fee));
}

int Exp(int arena) {
    constexpr int kExpPerArena = 50;
    // Arena 1 gives expMuti itself; arena 3 adds 50 * 2 = 100.
    const int exp = GameConfig::expMuti + kExpPerArena * (arena - 1);
    return SaturatingInt(EquipDataManager::GetPropAdd(PropType::skill) * static_cast<float>(exp));
}

}  // namespace game::MatchAwards
