#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "driver/Driver.h"

namespace test {

/// Taps, drags, goes back and shoots at random. On Android it also sends replies: fitting, late, doubled and
/// malformed ones. It throws `DriverError` on a logged error, a negative balance, a screen with no way out,
/// a purchase or a video paid more often than the game asked for one, and a purchase that the store
/// answered "1" but that was not paid.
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
    /// Notes whether an answer about to be posted is the one that a waiting purchase will take.
    void NoteAnswer(std::string_view method, std::string_view text);
    void NoteVisit(const engine::Json& state);
    void Check(const engine::Json& state);
    /// Tells requests and what was paid for them apart among the calls to the Android side.
    void Tally(std::string_view method, const std::string& arguments);
    void CheckEarned() const;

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

    /// Purchases and videos, as asked for and as paid for. The game reports each payment to its analytics.
    struct Count {
        int purchases = 0, videos = 0;
    };
    Count asked_, paid_;
    int videosCountedBefore_ = 0;
    /// Purchases whose first answer was "1", which must each be paid.
    int owedPurchases_ = 0;
    /// The number, among those asked for, of the last purchase that has had its answer.
    int answeredPurchase_ = 0;
};

}  // namespace test
