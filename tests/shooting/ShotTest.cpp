/*
 * Plays shots and whole levels through simulated input, frame by frame, and checks flight,
 * scoring, camera, timing and rewards. A test changes Level() first, then calls Start, and lets
 * the bot or a driver script draw, aim and release; WaitFor runs the game until a status comes and
 * returns the seconds that took. Results are read from Game() and from state shared by the whole
 * program, such as RingsManager, Clock and GameDataManager.
 */
#include <set>

#include "engine/render/Camera.h"
#include "foundation/GameConfig.h"
#include "hud/GameUiBaseManager.h"
#include "hud/RingsManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/Ballistics.h"
#include "shooting/CameraManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/TrainingGame.h"
#include "shooting/targets/ArrowInFace.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/TargetMovement.h"

namespace test {
namespace {

using namespace game;
using enum ShootStatus;
// Both helpers change the level: the wind set by DriftOfAStrongBow stays in force for the
// LandingStraightAt calls that follow, each of which starts a new game.
struct Shot : TrainingGame {
    /// How far a 2.5 m/s wind carries the worn arrow over a near target, from a bow strong enough for it.
    float DriftOfAStrongBow() {
        // Equal bounds leave nothing to chance in the wind's force; its direction still has to be
        // read from the game.
        Level().minWind = Level().maxWind = 2.5f;
        return 0.25f * EquipDataManager::GetEquipPropData(EquipDataManager::GetCurEquipData(EquipType::arrow),
                                                          PropType::windResistance);
    }

    /// Shoots one arrow straight at a target that far away, and tells where it landed from the middle.
    Vec2 LandingStraightAt(float distance) {
        Level().distBridle = distance;
        Start();
        EXPECT_TRUE(bot.Draw());
        // The view points at the exact middle with no allowance for wind, so the offset returned
        // is the drift alone. It comes from the point foretold at release, without waiting for the
        // arrow to land.
        Shooter().LookAt(Game().bridle->Position());
        bot.Release();
        return Game().arrowHitTargetPositon - Game().bridle->Position();
    }
};

const Vec2 kWide{1.5f, 0};

float StrengthOf(const EquipData& bow) {
    return EquipDataManager::GetEquipPropData(bow, PropType::strength);
}

auto Has(EquipCharacteristic characteristic) {
    return [=](const EquipData& item) { return item.chrct == characteristic; };
}

TEST_F(Shot, ScoresTheForetoldRingAtEveryDistanceStrengthAndFrameRate) {
    struct Aim {
        Vec2 offset;
        int ring;
    };
    // Apart from the centre, the offsets fall mid-ring, where small errors cannot change the
    // result: 0.09 m is in ring 9 (0.06 to 0.12), and (0.403, 0.403) is 0.57 m out, in ring 1
    // (0.54 to 0.60).
    const Aim aims[] = {{{0, 0}, 11}, {{0, -0.09f}, 9}, {{-0.33f, 0}, 5}, {{0.403f, 0.403f}, 1}};
    Level().minWind = 1;
    Level().maxWind = 4;
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        for (const float distance : {10.0f, 25.0f, 40.0f, 55.0f}) {
            for (const float strength : {0.0f, 2.5f}) {
                SCOPED_TRACE(fmt::format("{} fps, {} m, strength {}", rate, distance, strength));
                Wear(EquipType::bow, [&](const EquipData& bow) { return StrengthOf(bow) >= strength; });
                driver.frameTime = 1 / rate;
                Level().distBridle = distance;
                Start();
                for (const auto& [offset, ring] : aims) {
                    bot.Shoot(offset);
                    const auto hit = Game().bridleManager->CalHitScore(*Game().shooterManager->arrow);
                    EXPECT_TRUE(Game().isHitBridle);
                    EXPECT_EQ(hit.realScore, ring);
                    // The value foretold at release must agree with the one measured from the
                    // arrow in the target, whatever the frame length.
                    EXPECT_NEAR(hit.precision, Game().preRings, 0.01f);
                }
            }
        }
    }
}

TEST_F(Shot, FliesFasterFromAStrongerBowButNeverTooBriefly) {
    const EquipData& bow = Wear(EquipType::bow, [](const EquipData& item) { return StrengthOf(item) >= 2; });
    // With strength 2 the speed is 20 x 3 = 60. At 10 m that would make a flight of 0.17 s, so the
    // speed is held to 50, which gives 0.2 s. With the last argument true it is 20, or 0.5 s.
    EXPECT_FLOAT_EQ(Ballistics::ReleaseSpeed(50, bow), 20 * (StrengthOf(bow) + 1));
    EXPECT_FLOAT_EQ(Ballistics::ReleaseSpeed(10, bow), 50);
    EXPECT_FLOAT_EQ(Ballistics::ReleaseSpeed(10, bow, true), 20);
}

TEST_F(Shot, WindCarriesAWeakBowsArrowFarther) {
    const float drift = DriftOfAStrongBow();
    // The 40 m target counts as 42 m, which asks for 4.2 where the bow gives strength + 1. A bow
    // of strength 1 would drift 2.1 times as far. The formula holds up to strength 3.2; beyond
    // that the share stays at 1.
    const float weakness = 4.2f / (StrengthOf(EquipDataManager::GetCurEquipData(EquipType::bow)) + 1);
    for (const auto& [distance, expected] : {std::pair(10.0f, drift), {40.0f, drift * weakness}}) {
        const Vec2 landed = LandingStraightAt(distance);
        // Read after the shot, since LandingStraightAt starts the game whose wind this is.
        const float angle = glm::radians(Game().environmentManager->windEulerAngle.z);
        EXPECT_NEAR(landed.x, expected * std::cos(angle), 0.005f);
        EXPECT_NEAR(landed.y, expected * std::sin(angle), 0.005f);
    }
}

TEST_F(Shot, ABowBelowNoStrengthLetsTheWindCarryItsArrowFartherStill) {
    // For -0.8 within 20 m the share is 1 / 0.2 = 5. At -1 the same division would be by zero,
    // which is why such a bow is treated as strength 0 and gets 1 near and 4.2 far.
    struct Case {
        float strength;
        float distance;
        float weakness;  ///< The drift, as a share of a strong enough bow's.
    };
    // Within 20 m any bow is strong enough and the share is max(1 / (s + 1), 1); beyond, the 40 m target
    // counts as 42 m: max(1 / (s + 1), 1 / 4.2) x 4.2. From -1 down a bow counts as having none.
    const Case cases[] = {
        {-0.5f, 10, 2}, {-0.5f, 40, 8.4f}, {-0.8f, 10, 5}, {-1, 10, 1}, {-1, 40, 4.2f}, {-3, 40, 4.2f},
    };
    const float drift = DriftOfAStrongBow();
    // No shipped bow is this weak, so the table's values are lowered in place.
    auto& levels =
        const_cast<PropTypeData&>(EquipDataManager::GetPropTypeData(PropType::strength)).levelDataList;
    for (const auto& [strength, distance, weakness] : cases) {
        SCOPED_TRACE(fmt::format("strength {} at {} m", strength, distance));
        // All levels are lowered, so the worn bow reads this strength whatever its own level is;
        // the assertion below confirms it.
        for (PropLevData& level : levels) level.effectData = strength;
        ASSERT_FLOAT_EQ(StrengthOf(EquipDataManager::GetCurEquipData(EquipType::bow)), strength);
        EXPECT_NEAR(glm::length(LandingStraightAt(distance)), drift * weakness, 0.01f);
    }
}

TEST_F(Shot, PropsLastOneArrow) {
    Level().minWind = Level().maxWind = 4;
    Start();
    WaitFor(idle);
    // Tapping a button must not count as touching the screen to draw, hence the check that the
    // status is still idle.
    driver.Run("tap btnBullEye; tap btnBoomin");
    EXPECT_EQ(Status(), idle);
    ASSERT_TRUE(bot.Draw());
    driver.Wait(0.3f);
    EXPECT_FLOAT_EQ(Game().cameraManager->shootCamera->fov, 15);
    bot.Release();
    // No Aim call was made and a wind of 4 blows, so this near-perfect value is not the bot's
    // doing.
    EXPECT_GT(Game().preRings, 10.9f);

    WaitFor(drawArrow);
    driver.Run("wait 0.6; tap btnNoWind");
    EXPECT_EQ(Game().environmentManager->windForce, 0);
    EXPECT_FALSE(Game().isBullEye || Game().isBoomin);
    bot.Shoot();
    WaitFor(drawArrow);
    EXPECT_EQ(Game().environmentManager->windForce, 4);
}

TEST_F(Shot, AnEarlyReleaseEasesTheBowBack) {
    Start();
    EXPECT_NEAR(WaitFor(idle), 2, 0.05f);
    const Vec3 rest = Game().shooterManager->arrow->LocalPosition();
    driver.Run("down 300 600; wait 0.3; up");
    // Measured at the moment of release, while the arrow is still drawn back; 0.16 s later it must
    // be at rest exactly, not just near it.
    EXPECT_LT(Game().shooterManager->arrow->LocalPosition().z, rest.z - 0.2f);
    driver.Wait(0.16f);
    EXPECT_EQ(Game().shooterManager->arrow->LocalPosition(), rest);
    EXPECT_EQ(Status(), drawArrow);

    driver.Run("down 300 600; wait 20");
    EXPECT_EQ(Status(), aiming);
    // The count is still 5/5 after the early release and a 20 s hold, so neither costs an arrow.
    // Letting go of a full draw does.
    driver.Run("expect txtArrowCount 5/5; up; expect txtArrowCount 4/5");
}

TEST_F(Shot, AHitIsVisitedAndAMissIsNot) {
    Start();
    EXPECT_EQ(bot.Shoot({0.2f, 0}), 7);
    EXPECT_NEAR(WaitFor(moveToBridleCenter), 0.3f, 0.04f);
    EXPECT_NEAR(WaitFor(nextRound), 1, 0.04f);
    EXPECT_NEAR(WaitFor(drawArrow), 0.8f, 0.06f);

    EXPECT_EQ(bot.Shoot(kWide), 0);
    // A hit takes 0.3 + 1 = 1.3 s to get this far. The 0.7 s here leaves no room for the visit to
    // the target.
    EXPECT_NEAR(WaitFor(nextRound), 0.7f, 0.04f);
}

TEST(ArrowInFace, ThickensWithTheViewsDistanceWithinBounds) {
    constexpr float kFov = 55;
    // At this field of view the factor is distance x 0.375, held between 1 and 3: 4.5 m gives 1.69
    // and 6 m gives 2.25, while 1.61 m (0.60) and 40 m (15) meet the bounds.
    for (const auto& [distance, thickening] :
         {std::pair(1.61f, 1.0f), {4.5f, 1.69f}, {6, 2.25f}, {40, 3.0f}}) {
        EXPECT_NEAR(ArrowInFace::Thickening(distance, kFov), thickening, 0.01f) << distance;
    }
}

TEST_F(Shot, TheLatestHitIsRingedForItsOwnViewsAndItsArrowReadsFromAfar) {
    Start();
    const auto stuck = [] { return Game().bridle->GetAll<ArrowInFace>(); };
    const Ref<Object> mark = Game().bridle->FindBelow("hitMark");
    for (const float dx : {0.2f, -0.3f}) {
        ASSERT_GT(bot.Shoot({dx, 0.1f}), 0);
        const Object& arrow = stuck().back()->object();
        WaitFor(moveToBridleCenter);
        ASSERT_TRUE(mark->IsActive());
        // Compared in the target's own space, where the mark's local position is given.
        const Vec3 ringed = mark->LocalPosition(), entry = Game().bridle->ToLocal(arrow.Position());
        EXPECT_NEAR(ringed.x, entry.x, 0.001f);
        EXPECT_NEAR(ringed.y, entry.y, 0.001f);
        // The chase ends 4.5 m behind a target at 10 m; the glide then comes to 1.61 m before it.
        EXPECT_NEAR(arrow.LocalScale().x, 1.69f, 0.1f);
        // Just the thickness grows; a scaled length would change how far the arrow stands out of
        // the face.
        EXPECT_FLOAT_EQ(arrow.LocalScale().z, 1);
        WaitFor(nextRound);
        EXPECT_NEAR(arrow.LocalScale().x, 1, 0.05f);
        WaitFor(drawArrow);
        EXPECT_FALSE(mark->IsActive());
    }
    EXPECT_EQ(stuck().size(), 2u);
}

TEST_F(Shot, AtAGamesEndTheCameraStaysOnTheLastArrowAtTheViewOfItsRelease) {
    // The level passes on the one arrow with a point to spare, and fails on a score of 1000.
    for (const auto& [pass, end] : {std::pair(1, Sucess), {1000, Fail}}) {
        SCOPED_TRACE(pass);
        Level().arrowCount = 1;
        for (GameTargetData& goal : Level().gameTargetList) goal.passData = pass;
        Start();
        ASSERT_GT(bot.Shoot({0.3f, 0.2f}), 0);
        const float releaseView = Game().cameraManager->shootCamera->fov;
        ASSERT_FLOAT_EQ(releaseView, GameConfig::viewOfShootCamare);
        WaitFor(moveToBridleCenter);
        std::set<ShootStatus> seen;
        driver.WaitFor(
            [&] {
                const Ref<GameControl> game = CurrentGame();
                // Once the game is gone there is nothing left to inspect, so the wait ends here.
                // The check on the seen statuses then fails if gameOver was not met before.
                if (!game) return true;
                const ShootStatus status = game->getShootStatus();
                // The camera is still travelling in this status, so the checks start with the one
                // after it.
                if (status == moveToBridleCenter) return false;
                seen.insert(status);
                const Object& eye = game->cameraManager->shootCamera->object();
                const Vec3 toArrow = Normalized(game->cameraManager->arrow->Position() - eye.Position());
                // The dot product of two unit vectors is the cosine of their angle, which shrinks
                // as the angle grows; above cos(0.5°) means less than half a degree off.
                EXPECT_GT(glm::dot(eye.Forward(), toArrow), std::cos(glm::radians(0.5f))) << NameOf(status);
                EXPECT_FLOAT_EQ(game->cameraManager->shootCamera->fov, releaseView) << NameOf(status);
                return status == gameOver;
            },
            "the game's end", 20);
        EXPECT_TRUE(seen.contains(finish) && seen.contains(end) && seen.contains(gameOver));
    }
}

TEST_F(Shot, SlowMotionIsForBullsEyesAndTheLastHit) {
    Level().arrowCount = 3;
    Start();
    // The first is slow as a bull's-eye, the second is a plain nine, and the third, at 0.3 m, is
    // slow because it is the last of three arrows.
    for (const auto& [offset, isSlow] : {std::pair(0.0f, true), {0.1f, false}, {0.3f, true}}) {
        ASSERT_TRUE(bot.Draw() && bot.Aim({offset, 0}));
        bot.Release();
        driver.Wait(0.2f);
        EXPECT_EQ(Clock::TimeScale() < 0.5f, isSlow) << offset;
        WaitFor(showResult);
        EXPECT_EQ(Clock::TimeScale(), 1);
    }
}

TEST_F(Shot, LeavingInSlowMotionRestoresTime) {
    Start();
    driver.Run("aim; up; wait 0.3");
    ASSERT_LT(Clock::TimeScale(), 1);
    // The clock outlives the scene, so a slowed scale or physics step left behind would carry over
    // into the menu.
    driver.Run("scene MainMenu");
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Clock::PhysicsStep(), GameDataManager::fixedDeltaTime);
}

TEST_F(Shot, AMissDoesNotScoreOnTheNextTarget) {
    Level().bridleCount = 2;
    Level().bridleDistAdd = 5;
    Level().bridleDistLife = 2;
    Start();
    const Ref<Object> behind = Game().senceInitor->listBridleFrame[1];
    // The arrow passes the first target, at 10 m, 1.5 m to the side. By 15 m that has grown to 1.5
    // x 1.5 = 2.25 m, so the second target is moved there to be struck.
    behind->SetPosition(behind->Position() + Vec3(kWide * 1.5f, 0));
    bot.Shoot(kWide);
    const Ref<Object> arrow = Game().shooterManager->arrow;
    driver.Wait(0.5f);
    ASSERT_TRUE(arrow->IsWithin(*behind));
    EXPECT_EQ(RingsManager::totalScore, 0);
}

TEST_F(Shot, ALateContactDoesNotReopenAnEndedLevel) {
    // The face, and the rim around it.
    for (const float offset : {0.2f, 0.68f}) {
        Start();
        ASSERT_TRUE(bot.Draw() && bot.Aim({offset, 0}));
        bot.Release();
        Game().setShootStatus(Fail);
        driver.Wait(3);
        // Proves that the contact took place after the level had failed; without it the status
        // check could pass on an arrow that touched nothing.
        ASSERT_TRUE(Game().shooterManager->arrow->IsWithin(*Game().bridle));
        EXPECT_EQ(Status(), Fail);
    }
}

TEST_F(Shot, AUsedUpTargetGivesWayToTheNext) {
    Level().bridleCount = 2;
    Level().bridleDistAdd = 8;
    Level().bridleDistLife = 1;
    Start();
    // A miss does not use up the target's single life, so the first stays at 10 m. The hit brings
    // on the second at 10 + 8 = 18 m, which stays after its own hit because no other follows. Two
    // hits make 20 points.
    for (const auto& [offset, distance] : {std::pair(kWide, 10.0f), {{}, 18.0f}, {{}, 18.0f}}) {
        bot.Shoot(offset);
        WaitFor(drawArrow);
        EXPECT_FLOAT_EQ(Game().bridle->Position().z, distance);
    }
    EXPECT_EQ(RingsManager::totalScore, 20);
}

TEST_F(Shot, TheViewTurnsSmoothlyFromReleaseToNextDraw) {
    Level().distBridle = 30;
    Level().arrowCount = 12;
    Start();
    const Ref<Object> eye = Game().cameraManager->shootCamera->object();
    for (int arrow = 0; arrow < 10; ++arrow) {
        // Arrows 0, 3, 6 and 9 miss, so the turns after both hits and misses are measured. Two of
        // the twelve arrows stay unused, which keeps the level from ending before drawArrow
        // returns.
        ASSERT_TRUE(bot.Draw() && bot.Aim(arrow % 3 == 0 ? kWide : Vec2(0.2f, 0)));
        Input::PostUp(0);
        while (Status() != drawArrow) {
            const Vec3 before = eye->Forward();
            driver.Frame();
            ASSERT_LT(AngleBetween(before, eye->Forward()), 5) << NameOf(Status());
        }
    }
}

TEST_F(Shot, NoSlowMotionViewFollowsAnArrowIntoTheGround) {
    // The last arrow at balloons is slow wherever it goes. The view is drawn by lot.
    Level().bridleMoveType = TargetType::baloon;
    Level().specId = 1;
    Level().distBridle = 15;
    Level().arrowCount = 1;
    // Repeated because a single game would try just one of the views that can be drawn.
    for (int attempt = 0; attempt < 16; ++attempt) {
        Start();
        ASSERT_TRUE(bot.Draw());
        Shooter().SetEulerAngles({GameConfig::maxDownAimRotation, 0, 0});
        Input::PostUp(0);
        while (Status() != showResult) {
            driver.Frame();
            ASSERT_GT(Game().cameraManager->shootCamera->object().Position().y, 0.1f);
        }
    }
}

TEST_F(Shot, CharacteristicsAddPointsAndAtMostTwoLotsOfArrows) {
    const EquipData& bow = Wear(EquipType::bow, Has(EquipCharacteristic::addPoint));
    const EquipData& arrow = Wear(EquipType::arrow, Has(EquipCharacteristic::addArrow));
    Start();
    EXPECT_EQ(bot.Shoot({0.45f, 0}), 3);
    for (int shot = 0; shot < 3; ++shot) EXPECT_EQ(bot.Shoot(), 10 + bow.chrctEffect);
    // Four of the five arrows are spent, leaving 1. Three bull's-eyes were shot, but the third
    // adds no arrows, hence 2 x chrctEffect.
    EXPECT_EQ(Game().arrowCountManager->arrowCount, 1 + 2 * arrow.chrctEffect);
}

TEST_F(Shot, AStoppingArrowHoldsTheTargetForOneShot) {
    Wear(EquipType::arrow, Has(EquipCharacteristic::stopTarget));
    Level().bridleMoveType = TargetType::line;
    Level().bridleMoveRange = 1;
    Level().bridleMoveCycle = 10;
    Start();
    // The hit in the middle holds the target through the next draw; the miss after it brings no
    // new hold, so the target moves again.
    for (const auto& [offset, moves] : {std::pair(Vec2(0), false), {kWide, true}}) {
        bot.Shoot(offset);
        WaitFor(drawArrow);
        const Vec3 before = Game().bridle->Position();
        driver.Wait(0.5f);
        EXPECT_EQ(Game().bridle->Position() != before, moves);
    }
}

// ---- The end of a level

using LevelEnd = TrainingGame;

TEST_F(LevelEnd, APassUnlocksPaysAndKeepsTheBestStars) {
    Level().gameTargetList[2].passData = 40;
    const int gold = GameDataManager::gold, strength = GameDataManager::strenth;
    Start();
    bot.Finish();
    // One of five arrows is left: four tens reach the 40 of the highest goal, and the level ends
    // without using the last.
    EXPECT_EQ(Game().arrowCountManager->arrowCount, 1);
    WaitFor(Sucess);
    EXPECT_EQ(GameDataManager::GetUnlockTrainLev(), 2);
    EXPECT_GT(GameLevTargetManager::award, 0);
    EXPECT_EQ(GameDataManager::gold, gold + GameLevTargetManager::award);
    EXPECT_EQ(GameDataManager::strenth, strength + 1);
    const float skill = EquipDataManager::GetPropAdd(PropType::skill);
    EXPECT_EQ(GameLevTargetManager::expAward, static_cast<int>(300 * skill));

    Level().arrowCount = 2;
    Start();
    bot.Finish();
    WaitFor(Sucess);
    EXPECT_EQ(GameDataManager::GetUnlockTrainLev(), 2);
    // Two tens make 20, short of the 40 for the third goal, so the three stars must be those kept
    // from the first game.
    EXPECT_EQ(GameDataManager::GetTrainStar(1), 3);
    EXPECT_EQ(GameDataManager::GetTrainHisRcd(1), 20);
    EXPECT_EQ(GameLevTargetManager::expAward, static_cast<int>(150 * skill));
}

TEST_F(LevelEnd, AFailureOffersArrowsOnceToThoseWithGoldAndStillPaysExperience) {
    Level().arrowCount = 1;
    // Adding the difference sets the gold to exactly 5, whatever the player had.
    GameDataManager::ChangeGold(5 - GameDataManager::gold);
    GameDataManager::ChangeDiamond(5);
    Start();
    bot.Shoot(kWide);
    driver.Run("until btnDiamond; tap btnDiamond");
    while (bot.Shoot(kWide)) {
    }
    EXPECT_TRUE(Game().HasEnded());
    WaitFor(Fail);
    EXPECT_EQ(GameDataManager::gold, 5);
    EXPECT_GE(GameDataManager::exp, 150);
    EXPECT_EQ(GameDataManager::gameFailedTime, 1);
    EXPECT_EQ(GameDataManager::GetUnlockTrainLev(), 1);

    // At 5 gold the offer appeared and at 4 it must not, though the purchase itself was made in
    // diamonds and left the gold untouched. Failing within a second shows that no offer held up
    // the end.
    GameDataManager::ChangeGold(-1);
    Start();
    bot.Shoot(kWide);
    EXPECT_LT(WaitFor(Fail), 1);
}

}  // namespace
}  // namespace test
