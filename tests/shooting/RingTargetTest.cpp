/*
 * Puts a target in front of arrows placed by hand and checks what a hit is worth and how it
 * changes the game. Start builds the range for a target type, Nock puts an arrow at a point, and
 * Fly lets it strike; control and RingsManager::totalScore then tell the outcome. Foretold values
 * on control have to be set before the Fly that uses them.
 */
#include "economy/rewards/DailyDataManager.h"
#include "hud/RingsManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/TargetRange.h"

namespace game {
namespace {

using RingTarget = TargetRange;

TEST_F(RingTarget, ScoresByTheDistanceInItsPlane) {
    Start(TargetType::stationary);
    // A ring of 11 tells the inner ten, which ends at 0.03 m, from the plain ten. Rings are 0.06 m
    // wide, so 0.061 has just left the ten.
    const struct {
        float distance;
        int score, ring;
    } cases[] = {{0.029f, 10, 11}, {0.031f, 10, 10}, {0.061f, 9, 9}, {0.599f, 1, 1}, {0.65f, 0, 0}};
    for (const auto& c : cases) {
        // The factors 0.6 and -0.8 form a unit vector, so the point is off both axes yet exactly
        // c.distance from the middle.
        const auto hit = face->CalHitScore(Nock(OnFace(c.distance * 0.6f, c.distance * -0.8f))->object());
        EXPECT_EQ(std::pair(hit.score, hit.realScore), std::pair(c.score, c.ring)) << c.distance;
    }

    const Ref<ArrowObj> stranger = Nock(OnFace(0));
    stranger->SetShooter(1);
    const auto hit = face->CalHitScore(stranger->object());
    EXPECT_EQ(hit.realScore, 0);
    EXPECT_FLOAT_EQ(hit.precision, 11);
}

TEST_F(RingTarget, SeatsTheArrowWhereForetoldAndFlashesThatRingThrice) {
    Start(TargetType::stationary);
    const Ref<ArrowObj> arrow = Nock(OnFace(0.3f));
    // The arrow is nocked at 0.3 m but foretold at 0.15 m, inside ring 8 (0.12 to 0.18 m). A score
    // of 8 thus proves that the foretold point decides.
    control->arrowHitTargetPositon = OnFace(0.15f);
    Fly();

    EXPECT_EQ(RingsManager::totalScore, 8);
    EXPECT_EQ(arrow->object().Parent(), Ref(face->object()));
    EXPECT_LT(glm::distance(arrow->object().Position(), Vec3(0.15f, 1.6f, 20.03f)), 1e-4f);

    const Ref<Object> highlight = face->object().Find("highlight8");
    int flashes = 0;
    bool wasShown = false;
    for (int frame = 0; frame < 60; ++frame, test::RunFrames()) {
        // Counts changes from hidden to shown, so a flash that lasts several frames counts once.
        flashes += highlight->IsActive() && !wasShown;
        wasShown = highlight->IsActive();
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_FALSE(wasShown);
}

TEST_F(RingTarget, ItsRimIsAMissUnlessAHitWasForetold) {
    Start(TargetType::stationary);
    const Ref<ArrowObj> miss = Nock(OnFace(0.68f));
    Fly();
    EXPECT_EQ(miss->object().Parent()->name, "rim");
    EXPECT_EQ(control->getShootStatus(), ShootStatus::showResult);
    EXPECT_EQ(RingsManager::totalScore, 0);

    Nock(OnFace(0.68f));
    control->preRings = 1.5f;
    // 0.57 m lies in ring 1, so the same contact with the rim now scores.
    control->arrowHitTargetPositon = OnFace(0.57f);
    Fly();
    EXPECT_EQ(RingsManager::totalScore, 1);
}

TEST_F(RingTarget, AJudgedArrowOnlySticks) {
    Start(TargetType::stationary);
    for (const float x : {0.0f, 0.68f}) {
        const Ref<ArrowObj> arrow = Nock(OnFace(x));
        arrow->isJudged = true;
        // A perfect hit is foretold as well, so the zero score shows that isJudged outranks it.
        control->preRings = 11;
        Fly();
        EXPECT_TRUE(arrow->object().IsWithin(face->object())) << x;
        EXPECT_EQ(control->getShootStatus(), ShootStatus::shooting) << x;
    }
    EXPECT_EQ(RingsManager::totalScore, 0);
}

TEST_F(RingTarget, ObstaclesAndTheGroundEndTheShotWithoutPoints) {
    Level().obstacle = 3;
    Start(TargetType::stationaryObstacle);
    const Ref<ArrowObj> blocked = Nock(OnFace(0.4f));
    Fly();
    EXPECT_EQ(blocked->object().Parent()->name, "obstacle3");
    EXPECT_EQ(control->getShootStatus(), ShootStatus::showResult);

    const Ref<ArrowObj> low = Nock({0, 0.5f, 8});
    // At 20 m/s the half metre down takes about 0.025 s, so the arrow lands well short of the
    // target.
    low->object().Get<Body>()->velocity.y = -20;
    Fly();
    EXPECT_EQ(low->object().Parent()->name, "Ground");
    EXPECT_EQ(control->getShootStatus(), ShootStatus::showResult);
    EXPECT_EQ(RingsManager::totalScore, 0);

    ShootThrough(OnFace(0));
    EXPECT_EQ(RingsManager::totalScore, 10) << "the window leaves the middle free";
}

TEST_F(RingTarget, BullsEyesAreCountedOnlyOnDaysWithThatTask) {
    Start(TargetType::stationary);
    std::set<bool> seen;
    // Days pass until one with the task and one without have been met. The size check after the
    // loop fails if either kind never came up, as its branch would then be untested.
    for (int day = 1; day <= 60 && seen.size() < 2; ++day) {
        WallClock::Set(WallClock::Now() + std::chrono::days(1));
        test::LoadGame(day);
        const bool hasTask = DailyDataManager::GetDailyDataWithType(TaskType::hitEye) != nullptr;
        const int before = GameDataManager::hitEyeCount;
        face->DealDailyEvent(10, 10);
        face->DealDailyEvent(10, 11);
        EXPECT_EQ(GameDataManager::hitEyeCount - before, hasTask ? 1 : 0);
        seen.insert(hasTask);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(RingTarget, ARowStandsInDepthAndAMovingFaceRetiresWithItsFrame) {
    Level().bridleCount = 2;
    Level().bridleDistAdd = 8;
    Start(TargetType::line);
    EXPECT_FLOAT_EQ(control->senceInitor->listBridleFrame.at(1)->Position().z, 28);

    face->Movement()->PauseMove();
    // Being paused does not hold a face whose life is over: it still slides 4 m sideways in half a
    // second.
    face->isLifeOver = true;
    const float before = OnFace(0).x;
    test::RunSeconds(0.5f);
    EXPECT_NEAR(OnFace(0).x - before, 4, 0.15f);
}

}  // namespace
}  // namespace game
