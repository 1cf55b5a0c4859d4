/*
 * Checks how touches become aim, from the on-screen stick up to the turning bow and the camera
 * behind it. The stick tests spawn a small canvas, post raw touches and read GameInput::MoveAxes,
 * which is static and outlives the stick. The others start a training level, draw the bow through
 * the bot and hold the driver's finger at a point until the shooter has turned. Angles are in
 * degrees from 0 to 360, so a turn to the left or upwards reads as a value just below 360.
 */
#include "hud/GameUiBaseManager.h"
#include "shooting/AimTimeManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/CameraManager.h"
#include "shooting/TrainingGame.h"
#include "shooting/aim/AimControllers.h"
#include "shooting/aim/GameInput.h"
#include "shooting/aim/InertiaVirtualJoy.h"
#include "shooting/aim/Rocker.h"
#include "shooting/aim/VirtualJoy.h"
#include "support/Harness.h"

namespace test {
namespace {

using namespace game;
using Aiming = TrainingGame;

/// A stick of radius 100 in the middle of a screen whose pixels are design units.
Ref<Object> SpawnStick(std::string_view component) {
    Screen::SetSize({640, 1136});
    return Spawn(fmt::format(R"(<canvas><image size="fill fill"><{} bind="joyboard joy"/>
        <image name="joyboard" size="200"><image name="joy" size="50"/></image></image></canvas>)",
                             component));
}

TEST(Joystick, PublishesTheFingersPath) {
    struct Case {
        // Pasted into the tag as it stands, so attributes may follow the component's name.
        const char* component;
        /// Pixels to the right of the middle; the first is the press.
        std::vector<float> path;
        // The stick's x axis and the base's shift from the middle, both after the last point of
        // the path.
        float axis, base;
    };
    // Where the x axis is in use, axis is the last point less base, divided by the radius of 100
    // and capped at 1. A plain stick pressed at 20 puts its base there, so a finger at 70 gives
    // 0.5. Dragged from 0 to 150 it pulls the base along to 50 and stays at 1. With avgAttenuation
    // 1, going back from 80 to 60 moves the base up to 20 and leaves 0.4; going back to 30 brings
    // the base under the finger and the axis to 0, not below.
    const Case cases[] = {
        {"VirtualJoy", {20, 70}, 0.5f, 20},
        {"VirtualJoy", {0, 150}, 1, 50},
        {R"(VirtualJoy controlType="Relative")", {20, 170}, 1, 20},
        {R"(VirtualJoy controlType="Absolute")", {20, 70}, 0.7f, 0},
        {R"(VirtualJoy axesUse="Vertical")", {0, 50}, 0, 0},
        {"AcheryVirtualJoy", {0, 80, 50}, 0.5f, 0},
        {R"(AcheryVirtualJoy avgAttenuation="1")", {0, 80, 60}, 0.4f, 20},
        {R"(AcheryVirtualJoy avgAttenuation="1")", {0, 80, 30}, 0, 30},
        {R"(AcheryVirtualJoy maxBaseInertia="10")", {0, 80, 74}, 0.8f, -6},
        {R"(AcheryVirtualJoy maxBaseInertia="10" maxInertiaAccumulate="15")", {0, 80, 150, 110}, 0.85f, 25},
    };
    const Vec2 middle{320, 568};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const Ref<Object> canvas = SpawnStick(c.component);
        Input::PostDown(0, middle + Vec2(c.path.front(), 0));
        for (const float x : c.path) {
            Input::PostMove(0, middle + Vec2(x, 0));
            // Lets the stick see each point before the next is posted. The cases with inertia
            // depend on the whole path, since a finger going back to 60 differs from one that has
            // just reached it.
            RunFrames(3);
        }
        EXPECT_NEAR(GameInput::MoveAxes().x, c.axis, 1e-4f);
        EXPECT_NEAR(canvas->FindBelow("joyboard")->Offset().x, c.base, 1e-2f);

        Input::PostUp(0);
        RunFrames(3);
        EXPECT_EQ(GameInput::MoveAxes(), Vec2(0));
        EXPECT_EQ(canvas->FindBelow("joyboard")->Offset(), Vec2(0));
        // The old stick must be gone before the next case spawns its own, as both would write the
        // same axes.
        canvas->Destroy();
        RunFrames();
    }
}

TEST(Joystick, LeavesNoDeflectionBehind) {
    const Ref<Object> canvas = SpawnStick("AcheryVirtualJoy");
    Input::PostDown(0, {100, 100});
    Input::PostMove(0, {100, 150});
    RunFrames(3);
    // Without a deflection to begin with, the zero at the end would prove nothing. The finger is
    // never lifted, so the clearing has to come from the stick's removal.
    ASSERT_GT(GameInput::MoveAxes().y, 0);
    canvas->Destroy();
    RunFrames();
    EXPECT_EQ(GameInput::MoveAxes(), Vec2(0));
}

TEST_F(Aiming, StopsAtTheLimitsWithTheCameraTrailing) {
    Start();
    ASSERT_TRUE(bot.Draw());
    const Object& camera = Game().cameraManager->shootCamera->object();
    // Held far to one side until the turn has ended. The shooter stops at a yaw of 345, or -15,
    // and the camera at 348, so it trails by 3 degrees. The far corner gives the other limits, 18
    // and 9, with the camera's pitch again 3 behind.
    driver.Run("move 0 260; wait 8");
    EXPECT_NEAR(Shooter().EulerAngles().y, 345, 0.2f);
    EXPECT_NEAR(Shooter().EulerAngles().x, 341, 0.2f);
    EXPECT_NEAR(camera.EulerAngles().y, 348, 0.2f);

    driver.Run("move 512 800; wait 10");
    EXPECT_NEAR(Shooter().EulerAngles().y, 18, 0.2f);
    EXPECT_NEAR(Shooter().EulerAngles().x, 9, 0.2f);
    EXPECT_NEAR(camera.EulerAngles().x, 6, 0.2f);
    // Two degrees on each axis lie within those three, so the camera doesn't turn at all.
    EXPECT_LT(AngleBetween(CameraManager::TrailingRotation({358, 2, 0}) * kForward, kForward), 0.01f);
}

TEST_F(Aiming, TurnsEvenlyAtAnyFrameRate) {
    for (const float rate : {30.0f, 144.0f}) {
        driver.frameTime = 1 / rate;
        Start();
        ASSERT_TRUE(bot.Draw());
        driver.Run("move 0 582; wait 0.1");
        for (int frame = 0; frame < 10; ++frame) {
            const float before = Shooter().EulerAngles().y;
            driver.Frame();
            // The change in one frame times the frame rate gives degrees per second. At 30 frames
            // a second the 8 come as about 0.27 a frame, at 144 as about 0.06.
            EXPECT_NEAR((before - Shooter().EulerAngles().y) * rate, 8, 0.1f);
        }
        driver.Up();
    }
}

TEST_F(Aiming, ABowSteadierThanTheLastCurveUsesThatCurve) {
    // No shipped bow is, so the table's values are raised in place.
    auto& levels =
        const_cast<PropTypeData&>(EquipDataManager::GetPropTypeData(PropType::stability)).levelDataList;
    // Has to happen before Start, so that the level is set up with the raised values.
    for (PropLevData& level : levels) level.effectData = 9;
    Start();
    EXPECT_EQ(bot.Shoot(), 10);
    EXPECT_EQ(Game().object().Get<ShooterMoveControl>()->speedType, 5);
}

TEST_F(Aiming, TheSpareControllersSteerToo) {
    Start();
    ASSERT_TRUE(bot.Draw());
    // Switched off so that the spare controller alone can account for the turn.
    Game().object().Get<ShooterMoveControl>()->SetEnabled(false);
    const Ref<shooterMovement> weighted = Game().object().Add<shooterMovement>();
    // A flat curve: the factor is 2 wherever it is read.
    weighted->curveAimSmooth = {Curve({{0, 2}, {1, 2}})};
    weighted->rockerCapsule = Object::Create("rocker")->Add<Rocker>();
    driver.Run("move 500 582; wait 2");
    const float yaw = Shooter().EulerAngles().y;
    // The shooter has turned to the right but hasn't run into the limit of 18, so there is room to
    // steer back.
    EXPECT_THAT(yaw, testing::AllOf(testing::Gt(2), testing::Lt(18)));

    weighted->SetEnabled(false);
    const auto stick = Game().GetGameUi()->virualJoy->Add<GameInput::InertiaVirtualJoy>();
    Game().object().Add<GameMoveController>()->virtualJoy = stick;
    // The stick was added after the finger went down, so it is handed the press by hand.
    stick->OnPointerDown({.position = Input::MousePosition()});
    driver.Run("move 400 582; wait 1");
    EXPECT_NEAR(stick->GetMoveSpeed().x, -6, 0.01f);
    // Compares against the earlier yaw less 3 degrees, so a mere tremor to the left isn't enough.
    EXPECT_LT(Shooter().Forward().x, std::sin(glm::radians(yaw - 3)));
}

TEST(Counters, NeedNeitherALevelRecordNorADisplay) {
    LoadGame();
    GameDataManager::gameMode = GameMode::rush;
    // Starts after loading, so just the errors of the two counters are collected. Rush mode is set
    // first, and the spawned object has no text to show the counts in.
    const LogCapture log;
    const Ref<Object> show = Spawn("<object><ArrowCountManager/><AimTimeManager/></object>");
    show->Get<AimTimeManager>()->isTiming = true;
    RunSeconds(16);
    EXPECT_EQ(show->Get<AimTimeManager>()->duration, 15);
    EXPECT_EQ(show->Get<ArrowCountManager>()->arrowCount, 0);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace test
