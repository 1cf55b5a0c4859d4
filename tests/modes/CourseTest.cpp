/*
 * Plays the tutorial on a fresh game, from the first touch to the menus, by way of its prompts,
 * its lessons on wind and props and its award. The course's step decides which touches count, so
 * the tests wait for each prompt to appear before they act on it.
 */
#include <gmock/gmock.h>

#include "driver/Bot.h"
#include "driver/Screen.h"
#include "engine/storage/Settings.h"
#include "modes/course/CourseControl.h"
#include "modes/course/GameCourseManager.h"

namespace game {
namespace {

using test::IsOnScreen;
using test::TextOf;

// Far enough to the side to miss the target.
const Vec2 kWide{1.5f, 0.5f};

class Tutorial : public testing::Test {
protected:
    void SetUp() override { game.Until("TouchProm"); }
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }
    static CourseControl& Course() { return *test::CurrentGame().As<CourseControl>(); }

    test::Driver game;
    test::Bot bot{game};
};

TEST_F(Tutorial, LeadsFromTheFirstTouchToItsAwardAndTheMenu) {
    EXPECT_EQ(TextOf("palCoursePrompt"), "Touch & hold to draw the bow");
    game.Run("aim");
    EXPECT_EQ(TextOf("palCoursePrompt"), "Release and shoot!");
    bot.Release();

    game.Run("until windProm; down 250 700; wait 2");
    EXPECT_EQ(Course().getShootStatus(), ShootStatus::drawArrow) << "the wind's lesson blocks the draw";
    EXPECT_EQ(Course().arrowCount, 0) << "the first hit does not count";
    game.Run("up; until btmTarget");

    // Two hits finish this lesson, and the miss between them leaves the count at 1.
    bot.Shoot();
    bot.Shoot(kWide);
    EXPECT_EQ(Course().arrowCount, 1) << "a miss neither counts nor resets";
    bot.Shoot();

    // Until the prop has been tapped, touching the screen must not shoot or move the lesson on.
    game.Run("until btnBullEye; down 250 700; wait 2; up");
    EXPECT_EQ(Course().gameCourse->step, CourseSteps::waitForPropUseStep);
    game.Run("tap btnBullEye; down 250 700; wait 1; up; until btnGotoGame");
    EXPECT_FALSE(IsOnScreen("btnSkip"));
    EXPECT_EQ(Settings::GetString("propCounts"), "3|3|3") << "the prop was free";
    EXPECT_EQ(Settings::GetInt("GameGold"), 1500);
    EXPECT_EQ(Settings::GetInt("isPassCourse"), 1);
    game.Run("tap btnGotoGame; until btnTrain");
}

TEST_F(Tutorial, HoldingTooLongShootsAndAsksAgainForARelease) {
    game.Run("aim");
    // Longer than the bow can be held, so the arrow goes without a release, and the step that asks
    // for one stays.
    game.Wait(16);
    EXPECT_NE(Course().getShootStatus(), ShootStatus::aiming);
    EXPECT_EQ(Course().gameCourse->step, CourseSteps::waitForReleaseShoot);
    game.Run("up; shoot; until windProm");
}

TEST_F(Tutorial, ASkipInSlowMotionPaysNothingAndLeavesTheMenusAtFullSpeed) {
    game.Run("aim");
    bot.Release();
    // Letting go slows the clock, and the skip has to fall into that stretch to show that the
    // speed is restored.
    game.WaitFor([] { return Clock::TimeScale() < 0.5f; }, "slow motion");
    game.Run("tap btnSkip; until btnTrain");
    EXPECT_EQ(Clock::TimeScale(), 1);
    // The default comes back if no gold was ever stored, so this holds only if the skip paid none.
    EXPECT_EQ(Settings::GetInt("GameGold", 1000), 1000);
    EXPECT_EQ(Settings::GetInt("isPassCourse"), 1);
}

}  // namespace
}  // namespace game
