#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "driver/Driver.h"
#include "driver/Ledger.h"

namespace test {

/// Taps, drags, goes back and shoots at random. On Android it also sends replies: fitting, late, doubled and
/// malformed ones. It throws `DriverError` on a logged error, a negative balance, a screen with no way out,
/// and whatever its `Ledger` finds wrong in what was bought and watched.
class Monkey {
public:
    explicit Monkey(Driver& driver);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Where it has been. Panels are the pop-ups, and whatever else is named "pal...".
    struct Visits {
        std::set<std::string> canvases, modes, panels;
    };

    Visits Play(float seconds, Where where = Where::current());

private:
    void Act();
    void TapButton(int times);
    void Touch(engine::Vec2 pixel);
    void Drag();
    void Shoot();
    void Interrupt();
    void Reply();
    void NoteVisit(const engine::Json& state);
    void Check(const engine::Json& state);

    int Below(int limit) { return static_cast<int>(dice_() % limit); }
    float UpTo(float limit) { return limit * static_cast<float>(Below(1001)) / 1000; }
    engine::Vec2 AnyPixel();

    Driver& driver_;
    /// Its own, so that it leaves the game's draws alone.
    std::mt19937 dice_;
    std::map<std::string, int> tapCounts_;
    Visits visits_;
    /// The surroundings that it has switched off.
    std::set<std::string> lacking_;
    /// In most of its games it hardly does anything but shoot, or it would never see the end of a long one.
    bool isAbsorbed_ = false;
    std::string situation_;
    float situationSince_ = 0;
    float lastAtHome_ = 0;

    Ledger ledger_;
};

}  // namespace test
