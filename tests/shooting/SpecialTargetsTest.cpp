/*
 * Checks the targets made of many parts: balloons, bottles and gifts. Start takes a layout,
 * Standing lists the parts still active, and Hit sends an arrow through one of them and returns
 * its points. Tests pick parts by their index in that list, so they rely on its order. Refills,
 * deals and indicators run on game time, which the tests advance in seconds or frames.
 */
#include "hud/GameUiBaseManager.h"
#include "hud/RingsManager.h"
#include "shooting/TargetRange.h"
#include "shooting/targets/BalloonGroup.h"
#include "shooting/targets/BottleTargetGroup.h"
#include "shooting/targets/ColorIndicators.h"
#include "shooting/targets/GiftTargetGroup.h"

namespace game {
namespace {

class SpecialTargets : public TargetRange {
protected:
    // Filters out inactive parts at the time of the call. The result is a snapshot: parts broken
    // later stay in it, and their Refs turn false once the objects are destroyed.
    template <class Target>
    std::vector<Ref<Target>> Standing() const {
        auto all = face->object().GetAll<Target>();
        std::erase_if(all, [](const Ref<Target>& target) { return !target->object().IsActive(); });
        return all;
    }

    /// The points for an arrow through that target.
    int Hit(Ref<Component> target) {
        // Cleared first, because a shot that scores nothing would otherwise return the points of
        // the one before.
        RingsManager::curRing = 0;
        ShootThrough(target->object().Position() + kUp * 0.05f);
        return RingsManager::curRing;
    }
};

TEST_F(SpecialTargets, AnArrowBurstsEveryBalloonInItsWayOnce) {
    Start(TargetType::baloon, {.rowCount = 3, .childArray = 2});
    const auto balloons = Standing<BalloonTargets>();
    // Three rows of seven. They stand 1 m apart in depth, which puts the last at 20 + 2 = 22.
    ASSERT_EQ(balloons.size(), 21u);
    EXPECT_FLOAT_EQ(balloons.back()->object().Position().z, 22);

    // A judged arrow must burst nothing. Were balloon 1 to burst, fewer than 21 - 3 = 18 would
    // remain below.
    Nock(balloons[1]->object().Position())->isJudged = true;
    EXPECT_EQ(Hit(balloons[0]), 3);
    EXPECT_EQ(Hit(balloons[0]), 0);
    EXPECT_EQ(Standing<BalloonTargets>().size(), 18u);

    test::RunFrames(2);
    EXPECT_TRUE(Object::FindActive("bomb"));
    test::RunSeconds(2);
    EXPECT_FALSE(Object::FindActive("bomb"));
    EXPECT_FALSE(balloons[0]);
}

TEST_F(SpecialTargets, SceneryEndsASpecialShotWithItsPoints) {
    Start(TargetType::baloon, {});
    Nock(Standing<BalloonTargets>()[0]->object().Position());
    // A second of physics takes the arrow through the balloon and on into the scenery, which is
    // what ends the shot.
    Physics::MoveBodies(1);
    EXPECT_EQ(RingsManager::totalScore, 1);
    EXPECT_EQ(control->getShootStatus(), ShootStatus::showResult);
}

TEST_F(SpecialTargets, BottlesStandByColumnAndTheirRowsShareOneCount) {
    Start(TargetType::bottlePlat, {.rowCount = 2});
    const auto group = face.As<BottleTargetGroup>();
    EXPECT_EQ(group->giftsFlag, (std::vector{1, 2, 3, 1, 2}));

    const auto bottles = Standing<BottleTarget>();
    // Five columns make index 7 the third bottle of the second row. With it hidden, the shot
    // breaks one bottle, and the shared count still drops from 5 to 4.
    bottles[7]->object().Hide();  // The one behind the third.
    EXPECT_EQ(Hit(bottles[2]), 3);
    EXPECT_EQ(group->GetGiftCountOnTheTable(), 4);

    bottles[0]->Init(control, group, BottleTargetType::red, 3, 0);
    EXPECT_FLOAT_EQ(bottles[0]->object().WorldScale().y, 15);
    // The arrow goes on through the row behind: 9 for the enlarged bottle and 3 for the ordinary
    // one after it.
    EXPECT_EQ(Hit(bottles[0]), 9 + 3);
}

TEST_F(SpecialTargets, OnlyTheIndicatedBottleScores) {
    Start(TargetType::bottleMXN, {.indicate = IndicateType::random, .indicateInterval = 0});
    test::RunSeconds(4);
    const Ref<BottleChange> indicator = control->GetGameUi()->bottleChange;
    const int color = indicator->curIndicateType;
    ASSERT_GT(color, 0);
    EXPECT_LT(glm::length(indicator->object().LocalPosition()), 1);

    const auto bottles = Standing<BottleTarget>();
    EXPECT_EQ(Hit(bottles[color - 1]), 3);
    EXPECT_FALSE(indicator->errorFlag->object().IsActive());
    // Colours count from 1 and indices from 0, so color - 1 is the indicated bottle and color % 3
    // the next one round: colour 3 gives index 0.
    EXPECT_EQ(Hit(bottles[color % 3]), 0);
    EXPECT_TRUE(indicator->errorFlag->object().IsActive());
    EXPECT_EQ(Standing<BottleTarget>().size(), 3u);
}

TEST_F(SpecialTargets, ADealIsThreeWholeBottlesEvenAfterABreakAndWaitsWhileTheTargetIsPaused) {
    Start(TargetType::bottleMXN, {.childArray = 1, .isChange = 1, .changeInterval = 0.4f});
    EXPECT_TRUE(Standing<BottleTarget>().empty());
    test::RunSeconds(1.8f);
    for (int deal = 0; deal < 8; ++deal) {
        const auto bottles = Standing<BottleTarget>();
        ASSERT_EQ(bottles.size(), 3u);
        for (const auto& bottle : bottles) EXPECT_FLOAT_EQ(bottle->object().LocalScale().y, 1500);
        EXPECT_GT(Hit(bottles[0]), 0);
        for (int frame = 0; frame < 61; ++frame) {
            test::RunFrames();
            // Checked on each frame, as bottles of the old deal could otherwise overlap with the
            // new ones unnoticed.
            ASSERT_LE(Standing<BottleTarget>().size(), 3u);
        }
    }

    face->Movement()->PauseMove();
    const auto held = Standing<BottleTarget>();
    test::RunSeconds(3);
    // Compares the Refs themselves, so a new deal of three bottles would fail although the number
    // is the same.
    EXPECT_EQ(Standing<BottleTarget>(), held);
}

TEST_F(SpecialTargets, TheGiftIndicatorCyclesThroughTheColoursThatAreLeft) {
    Start(TargetType::gift,
          {.indicate = IndicateType::regular, .indicateInterval = 1, .color = {1, 2, 3}, .scale = {1, 2, 7}});
    const auto group = face.As<GiftTargetGroup>();
    const auto gifts = Standing<GiftTargets>();
    const auto colorsOver = [&](int changes) {
        std::vector<int> colors;
        for (int i = 0; i < changes; ++i) {
            test::RunSeconds(1);
            colors.push_back(group->curIndicateType);
        }
        return colors;
    };
    EXPECT_FLOAT_EQ(gifts[1]->object().Parent()->LocalPosition().y, -6);
    // Half an interval of delay puts the later readings midway between two changes, where a frame
    // more or less does not matter.
    test::RunSeconds(0.5f);
    EXPECT_EQ(colorsOver(4), (std::vector{2, 3, 1, 2}));

    EXPECT_EQ(Hit(gifts[0]), 0) << "blue, while purple counts";
    // Gift 1 scored nothing but is gone, so its colour drops out and the cycle alternates between
    // 3 and 2.
    EXPECT_EQ(colorsOver(3), (std::vector{3, 2, 3}));
    EXPECT_EQ(Hit(gifts[2]), 3) << "an unknown size is the largest";
    EXPECT_EQ(colorsOver(1), (std::vector{2}));
    EXPECT_EQ(Hit(gifts[1]), 6);
    // With no gift left the indicator keeps its last colour instead of searching for another.
    EXPECT_EQ(colorsOver(2), (std::vector{2, 2}));
    EXPECT_EQ(group->GetGiftCountOnTheTable(), 0);
}

TEST_F(SpecialTargets, GiftsAreRefilledButNotInAPauseNorAfterTheEnd) {
    Start(TargetType::gift, {.color = {1}, .scale = {1}, .isSupple = 1, .suppleSpeed = 2});
    EXPECT_FALSE(control->GetGameUi()->giftChange->object().IsActive());
    test::RunSeconds(4.8f);
    EXPECT_EQ(Standing<GiftTargets>().size(), 1u);
    test::RunSeconds(0.5f);
    EXPECT_EQ(Standing<GiftTargets>().size(), 2u);

    control->setShootStatus(ShootStatus::pause);
    test::RunSeconds(6);
    EXPECT_EQ(Standing<GiftTargets>().size(), 2u);
    control->setShootStatus(ShootStatus::idle);
    // The pause outlasted a whole refill wait of about 5 s. The gift held back arrives within 1.1
    // s of the resume, not after a fresh wait.
    test::RunSeconds(1.1f);
    EXPECT_EQ(Standing<GiftTargets>().size(), 3u);

    control->isAfterFinish = true;
    test::RunSeconds(6);
    EXPECT_EQ(Standing<GiftTargets>().size(), 3u);
}

}  // namespace
}  // namespace game
