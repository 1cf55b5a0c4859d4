/*
 * Checks where moving targets are at given times, and what pausing, freezing and resuming do to
 * them. OnFace(0) gives the middle of the face in the world, so comparing it before and after a
 * stretch of game time measures the movement. PauseMove goes with ResumeMove, while
 * PauseMoveWaitRestore needs MoveBrildeToRestore called frame by frame until the target has caught
 * up.
 */
#include "shooting/GameSenceInitor.h"
#include "shooting/TargetRange.h"
#include "shooting/targets/CircleMovement.h"

namespace game {
namespace {

using MovingTarget = TargetRange;

TEST_F(MovingTarget, EveryRingTargetKeepsToItsPlaneAboveTheGroundAndObeysAPause) {
    for (const int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15}) {
        SCOPED_TRACE(number);
        Start(static_cast<TargetType>(number));
        const Vec3 start = OnFace(0);
        float farthest = 0;
        for (int frame = 0; frame < 240; ++frame) {
            test::RunFrames();
            farthest = std::max(farthest, glm::distance(OnFace(0), start));
            ASSERT_NEAR(OnFace(0).z, 20, 1e-4f);
            ASSERT_GT(OnFace(0).y, 0.75f);
        }
        // Works both ways: a target that says it moves must get farther than 0.9 m, and one that
        // says it does not must stay within that.
        EXPECT_EQ(farthest > 0.9f, face->Movement()->IsMoveTarget());

        face->Movement()->PauseMove();
        const Vec3 paused = OnFace(0);
        test::RunSeconds(1);
        face->Movement()->ResumeMove();
        test::RunFrames();
        // After an ordinary pause the target goes on from where it stopped; a leap to where it
        // would have been by now would fail here.
        EXPECT_LT(glm::distance(OnFace(0), paused), 0.05f);
    }
}

TEST_F(MovingTarget, AFrozenTargetGlidesBackOntoItsSchedule) {
    Level().bridleCount = 2;  // The second is never frozen.
    Level().bridleDistAdd = 5;
    for (const TargetType type : {TargetType::line, TargetType::Heart}) {
        Start(type);
        const Ref<Object> twin = control->senceInitor->listBridleFrame.at(1)->Find("bridle");
        const Ref<TargetMovement> movement = face->Movement();
        movement->PauseMoveWaitRestore();
        const Vec3 frozen = OnFace(0);
        test::RunSeconds(1.5f);
        EXPECT_EQ(OnFace(0), frozen);

        int frames = 0;
        // Each pass moves the target one step and then runs a frame. The limit of 60 keeps the
        // loop finite if the target never gets back.
        for (; movement->isPauseWaitRestore() && frames < 60; ++frames, test::RunFrames()) {
            movement->MoveBrildeToRestore();
        }
        EXPECT_NEAR(frames, 30, 1);
        // The twin was never stopped and so shows the schedule. Depth is left out because it
        // stands 5 m farther back.
        EXPECT_LT(glm::distance(Vec2(OnFace(0)), Vec2(twin->Position())), 0.05f);
    }
}

TEST_F(MovingTarget, GroupsFollowThePatternOfTheirLayout) {
    using enum SpecTargetMoveType;
    const struct {
        SpecTargetMoveType pattern;
        float range, cycles;
        Vec2 shift;
        float scale;
        Vec2 turn;
    } cases[] = {
        {staggerXZ, 1, 0.25f, {0, 0}, 0.05f, {0, 0}},
        {scale, 1.01f, 0.5f, {0, 0}, 0.04f, {0, 0}},
        {rotationAroudX, 20, 0.25f, {0, 0}, 0.05f, {20, 0}},
        {rotationAroudY, 30, 0.25f, {0, 0}, 0.05f, {0, 30.1f}},
        {lineRight, 2, -0.25f, {-2, 0}, 0.05f, {0, 0}},
        {lineUp, 0.5f, 0.25f, {0, 0.5f}, 0.05f, {0, 0}},
        {lineUpRight, 1, 0.0625f, {0.4f, 0.2f}, 0.05f, {0, 0}},
        {lineAngle45, 0.5f, 0.25f, {0.5f, 0.5f}, 0.05f, {0, 0}},
        {heartbeat, 0.99f, 0.5f, {0, 1.98f}, 0.06f, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pattern));
        Start(TargetType::baloon, {.moveType = c.pattern, .moveRange = c.range, .moveCycle = 4});
        face->Movement()->PauseMove();
        // A pattern is at its middle when moveTime is 1. With a 4 s cycle, 0.25 cycles give 2, the
        // far end of the swing, and the -0.25 of lineRight gives 0, the opposite end. Pausing
        // first keeps the time from running on.
        face->Movement()->moveTime = 1 + 4 * c.cycles;
        test::RunFrames();
        EXPECT_LT(glm::distance(OnFace(0), Vec3(0, 1.6f, 20) + Vec3(c.shift, 0)), 0.03f);
        EXPECT_NEAR(face->object().LocalScale().x, c.scale, 1e-4f);
        EXPECT_LT(AngleBetween(face->object().Rotation(), Euler({c.turn, 0})), 0.2f);
    }
}

TEST_F(MovingTarget, StaggeredRowsGoOppositeWaysAndACarouselIgnoresAPause) {
    Start(TargetType::baloon,
          {.rowCount = 2, .moveType = SpecTargetMoveType::stagger, .moveRange = 0.5f, .moveCycle = 4});
    // Two seconds are a quarter of the cycle past the middle at 1 s, so both rows are at their
    // full range of 0.5.
    test::RunSeconds(2);
    EXPECT_NEAR(face->object().Child(0)->Position().x, 0.5f, 0.02f);
    EXPECT_NEAR(face->object().Child(1)->Position().x, -0.5f, 0.02f);

    Start(TargetType::baloon, {.moveType = SpecTargetMoveType::rotationFullAroudY, .moveCycle = 4});
    face->Movement()->PauseMove();
    const Quat before = face->object().Rotation();
    test::RunSeconds(1);
    // One second of a 4 s turn is 360 / 4 = 90 degrees, in spite of the pause.
    EXPECT_NEAR(AngleBetween(before, face->object().Rotation()), 90, 2);
}

TEST(CircleMovement, CirclesClockwiseOnceInThreeSeconds) {
    const Ref<Object> hint = test::Spawn(R"(<object pos="13 24 0"><CircleMovement/></object>)");
    hint->Get<CircleMovement>()->SetCircle({10, 20, 0});
    test::RunFrames(60);
    // The start is 3 across and 4 up from the centre, which gives a radius of 5; the hint ends
    // level with the centre, 5 to its right.
    EXPECT_LT(glm::distance(hint->Position(), Vec3(15, 20, 0)), 0.01f);
}

}  // namespace
}  // namespace game
