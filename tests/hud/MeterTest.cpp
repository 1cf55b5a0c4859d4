/*
 * Checks how the excitement meter answers to a shot's score and difficulty, to the bow in use and
 * to the passing of time. The game is loaded before the meter is spawned on a canvas of its own,
 * since its gains depend on the current equipment.
 */
#include <gtest/gtest.h>

#include "economy/equipment/EquipDataManager.h"
#include "hud/ExcetingUi.h"
#include "screens/UiHelpers.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using enum GameDifficult;

class Meter : public testing::Test {
protected:
    void SetUp() override {
        test::LoadGame();
        meter = ChildOf<ExcetingUi>(test::Spawn(R"(<canvas><include src="ui/hud/Meter"/></canvas>)"),
                                    "excetingUi");
        test::RunFrames();
    }

    float GainFrom(float start, float score, GameDifficult difficulty) {
        // Overwrites the level, so that cases do not build on each other; a loss comes back
        // negative.
        meter->excetingPrecent = start;
        meter->RefreshExcetingPercentWithScore(score, difficulty);
        return meter->excetingPrecent - start;
    }
    static float Enthusiasm() {
        return EquipDataManager::GetEquipPropData(EquipDataManager::GetCurEquipData(EquipType::bow),
                                                  PropType::enthusiasm);
    }

    Ref<ExcetingUi> meter;
};

// The first case takes exactly the 0.28 that was there, so the level ends at 0. The same score of
// 7 takes 0.2 at low but gives 0.15 at normal.
TEST_F(Meter, FillsByPrecisionAndDifficulty) {
    ASSERT_EQ(Enthusiasm(), 0);
    const std::tuple<float, GameDifficult, float> cases[] = {
        {0.99f, hard, -0.28f}, {1, low, -0.2f}, {6.99f, hard, -0.25f}, {7, low, -0.2f},
        {7, normal, 0.15f},    {8, hard, 0.4f}, {9, low, 0.43f},       {10.49f, normal, 0.7f}};
    for (const auto& [score, difficulty, gain] : cases) {
        EXPECT_NEAR(GainFrom(0.28f, score, difficulty), gain, 1e-5f) << score;
    }
}

TEST_F(Meter, AnEnthusiasticBowRaisesOnlyTheGains) {
    for (const int id : EquipDataManager::GetEquipsByGrpType(EquipType::bow)) {
        // Once a bow with a bonus is in use, Enthusiasm is no longer 0 and the remaining bows are
        // passed over.
        if (Enthusiasm() == 0) EquipDataManager::SetCurEquipId(EquipType::bow, id, false);
    }
    ASSERT_GT(Enthusiasm(), 0);
    EXPECT_NEAR(GainFrom(0, 9, hard), 0.5f * (1 + Enthusiasm()), 1e-5f);
    EXPECT_NEAR(GainFrom(0.5f, 5, hard), -0.25f, 1e-5f);
}

TEST_F(Meter, ExcitementLastsFiveSecondsFromTheLastFilling) {
    const Ref<Text> seconds = ChildOf<Text>(meter, "txtTime");
    // The second filling comes with 0.1 seconds left, a rest that reads 1 because it is rounded
    // up, and starts the five seconds anew. Then 4.9 and 0.15 seconds are enough to end it.
    for (int filling = 0; filling < 2; ++filling) {
        meter->RefreshExcetingPercentWithScore(10.5f, low);
        EXPECT_EQ(seconds->text, "5");
        EXPECT_EQ(meter->excetingPrecent, 0);
        test::RunSeconds(4.9f);
        EXPECT_TRUE(meter->IsInExceting());
        EXPECT_EQ(seconds->text, "1");
    }
    test::RunSeconds(0.15f);
    EXPECT_FALSE(meter->IsInExceting() || seconds->object().IsActive());
}

}  // namespace
}  // namespace game
