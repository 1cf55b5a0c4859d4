/*
 * Plays a whole career through the driver and checks the totals of its second day, then what the
 * mission screen shows.
 */
#include <gmock/gmock.h>

#include "driver/Career.h"
#include "foundation/JsonUtil.h"
#include "support/Harness.h"

namespace test {
namespace {

// The whole career is `echo career | build/archery-drive --save DIR`.
TEST(Career, TheFirstLevelsAndEveryModeArePlayedOverTwoDays) {
    const TempFolder save;
    Driver game({.save = save.Path()});
    const engine::Json days = PlayCareer(game, 8, Archer::Named("perfect"));

    ASSERT_EQ(days.Elements().size(), 2u);
    // Eight levels at three stars each make 24.
    EXPECT_EQ(days[1]["stars"].AsInt(), 24);
    EXPECT_EQ(days[1]["signIns"].AsInt(), 2);
    EXPECT_GT(days[1]["gold"].AsInt(), 0);

    // The level total is read from the game's own table, so this expectation follows the table's
    // size.
    game.Run(fmt::format(
        "until btnMissions; expect btnTrain/txtPercent 8/{}; expect btnMissions/txtPercent 10/150",
        game::JsonUtil::parseMissionDatas("Conf/TrainLevData", "trainLevData").size()));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
