#pragma once

#include <string_view>

#include "driver/Driver.h"

namespace test {

/// The ways in which a person falls short of the bot, each error as a standard deviation. The figures are
/// estimates, for comparing one level with another; no real player was measured.
struct Archer {
    std::string_view name;
    /// In design units on the screen, so it costs more rings far away and fewer through a strong sight.
    float aimError = 0;
    /// As a share of the wind's drift.
    float windError = 0;
    /// Seconds early or late on a moving target.
    float timingError = 0;
    /// Seconds that are added to each aim.
    float dawdle = 0;

    /// "perfect", "good", "fair", "poor", or "wild", who misses every target.
    static const Archer& Named(std::string_view name);

    bool IsPerfect() const { return aimError == 0; }
    /// Shoots until the game is over.
    void Finish(Driver& driver) const;
};

}  // namespace test
