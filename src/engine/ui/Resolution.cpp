#include "engine/ui/Resolution.h"

#include "engine/core/Clock.h"

namespace engine {
namespace {

/// Longer than any frame: it was not drawn in the last one, so nothing is known of its movement.
constexpr float kLongAgo = 0.11f;
constexpr float kMostMagnified = 1.5f;

}  // namespace

Vec2 Resolution::Follow(Vec2 shown, Vec2 unscaled) {
    const bool wasAtRest = isAtRest_;
    const bool isSteady = glm::distance(shown, lastShown_) <= 1e-5f * glm::length(shown);
    isAtRest_ = isSteady || Clock::UnscaledNow() - lastTime_ > kLongAgo;
    lastShown_ = shown;
    lastTime_ = Clock::UnscaledNow();

    if (isAtRest_) return chosen_ = shown;
    // Most tweens end at scale 1, so these pixels will be wanted anyway.
    if (wasAtRest) chosen_ = glm::max(chosen_, unscaled);
    if (glm::any(glm::greaterThan(shown, chosen_ * kMostMagnified))) chosen_ = glm::max(chosen_, shown);
    return chosen_;
}

}  // namespace engine
