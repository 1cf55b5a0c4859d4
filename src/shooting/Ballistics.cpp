/*
 * Turns a bow's strength into arrow speed and wind distance; both functions depend only on their
 * arguments and the equipment and configuration they read.
 */
#include "shooting/Ballistics.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"

namespace game::Ballistics {
namespace {

/// The distance that a bow without strength covers in `GameConfig::arrowFlyTime`.
constexpr float kStandardDistance = 10;
constexpr float kShortestFlight = 0.2f;
constexpr float kShortestSpecialFlight = 0.5f;
constexpr float kWeakBowPenalty = 2;

}  // namespace

float ReleaseSpeed(float distance, const EquipData& bow, bool isSpecialTarget) {
    // Negative strength counts as none, which keeps the divisor below at 1 or more.
    const float strength = std::max(0.0f, EquipDataManager::GetEquipPropData(bow, PropType::strength));
    const float time = GameConfig::arrowFlyTime * distance / kStandardDistance / (strength + 1);
    // The shortest time caps the speed: over 10 metres, 0.2 seconds allows 50 metres per second,
    // and 0.5 allows 20.
    return distance / std::max(time, isSpecialTarget ? kShortestSpecialFlight : kShortestFlight);
}

float WindDistance(float distance) {
    // Too weak a bow at 30 metres gets wind over 32.
    return EquipDataManager::IsPowerEnough(distance) ? kStandardDistance : distance + kWeakBowPenalty;
}

}  // namespace game::Ballistics
