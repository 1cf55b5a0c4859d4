#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "driver/Driver.h"

namespace test {

/// Taps, drags, goes back and shoots at random. On Android it also sends replies: fitting, late, doubled and
/// malformed ones. It throws `DriverError` on a negative balance, and when it finds no way out of a screen.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Gives the canvases that it has seen.
    std::set<std::string> Play(float seconds);

private:
    void Act();
    void TapButton(int times);
    void Touch(engine::Vec2 pixel);
    void Drag();
    void Shoot();
    void Interrupt();
    void Reply();
    void Check();

    int Below(int limit) { return static_cast<int>(dice_() % limit); }
    float UpTo(float limit) { return limit * static_cast<float>(Below(1001)) / 1000; }
    engine::Vec2 AnyPixel();

    Driver& driver_;
    /// Its own, so that it leaves the game's draws alone.
    std::mt19937 dice_;
    std::map<std::string, int> tapCounts_;
    std::set<std::string> canvases_;
    std::string situation_;
    float situationSince_ = 0;
};

}  // namespace test
