#pragma once

#include "driver/Archer.h"
#include "driver/Driver.h"

namespace game {
class DuelMode;
struct EquipData;
enum class EquipType;
}  // namespace game

namespace test {

/// One day of a career (Career.h), from the splash screen on. The player goes round the modes, and each
/// visit begins and ends on the main menu. Every game and purchase is logged on a line of its own.
class CareerDay {
public:
    CareerDay(Driver& driver, const Archer& archer, int levels, int day)
        : driver_(driver), archer_(archer), levels_(levels), day_(day) {}

    /// Plays for an hour, or until nothing is left but to wait. Gives where the player then stands.
    engine::Json Play();

private:
    // What is left to do; 0 for nothing
    int NextLevel() const;
    int MissionsLeft() const;
    /// The first arena that has not been won.
    int NextArena(const game::DuelMode& mode) const;
    bool IsOver() const;

    // Visits
    void Begin();
    void GoRound();
    void Train();
    void PlayMissions();
    void Duel(const game::DuelMode& mode);
    void DrawPrize();
    void RunChallenge();
    void CollectRewards();
    void Shop(game::EquipType type, std::string_view tab);
    const game::EquipData& BestWithinReach(game::EquipType type) const;

    // Touch
    /// Taps it as soon as a person could, closing the pop-ups that are in the way.
    void Press(std::string_view path);
    void ClosePopup();
    /// Closes pop-ups until no more come.
    void Settle();
    void Swipe(float share);
    void WaitForMenus();
    void GoHome();

    void Shoot(const Archer& archer);
    /// Logs the event, and fails if the game has logged an error.
    void Note(std::string_view event);
    engine::Json Record() const;

    Driver& driver_;
    const Archer& archer_;
    int levels_, day_;
    int games_ = 0;
};

}  // namespace test
