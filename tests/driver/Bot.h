#pragma once

#include <optional>

#include "driver/Driver.h"
#include "foundation/GameTypes.h"

namespace game {
class GameControl;
}

namespace test {

/// The controller of the game in play; absent in the menus.
engine::Ref<game::GameControl> CurrentGame();
/// The player's points in the game, set or race in play.
int CurrentScore();
/// Enters a game past its menus, which charge nothing for it. `number` is the level, arena or mission slot.
void EnterGame(Driver& driver, game::GameMode mode, int number = 1, Where where = Where::current());

/// An archer who reads the world as a player reads the screen, and plays by touch alone.
class Bot {
public:
    explicit Bot(Driver& driver) : driver_(driver) {}

    /// Plays one arrow, to land `offset` metres from the centre of the face or of a special target worth
    /// hitting. Gives its points once it is judged; nothing if the game ends first.
    std::optional<int> Shoot(engine::Vec2 offset = {}, Where where = Where::current());
    /// Shoots until the game is over, for the level's goals. Extra arrows are declined. `misjudge` is asked
    /// each time the bow is drawn, and its answer is added to the aim.
    void Finish(const std::function<engine::Vec2()>& misjudge = {}, Where where = Where::current());

    // The steps of `Shoot`, for a test that wants to look in between. Each is false if the game ends first.
    /// Waits for the player's turn and draws the bow fully.
    bool Draw(Where where = Where::current());
    /// Steers until a release would land there.
    bool Aim(engine::Vec2 offset = {}, Where where = Where::current());
    void Release(Where where = Where::current()) { driver_.Up(where); }

private:
    bool WaitForTurn();
    void AnswerPrompts();
    /// With the bow at rest, so that the limit on aiming does not run.
    void WaitForGoalColor();
    /// Moves the finger so that the aim turns at that many degrees per second, to the right and up.
    void Steer(engine::Vec2 speed);

    Driver& driver_;
};

}  // namespace test
