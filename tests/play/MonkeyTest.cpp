#include <gmock/gmock.h>

#include "driver/Monkey.h"

namespace test {
namespace {

/// The save that it starts from, and whether the platform is Android.
class MonkeyPlays : public testing::TestWithParam<std::tuple<std::string, bool>> {};

// The long run is tools/monkey.
TEST_P(MonkeyPlays, WithoutAnErrorADebtOrADeadEnd) {
    const auto& [save, isAndroid] = GetParam();
    Driver game({.seed = save.size(),
                 .size = isAndroid ? engine::Vec2(540, 1200) : engine::Vec2(768, 1024),
                 .android = isAndroid});
    game.Run("save " + save);
    EXPECT_GE(Monkey(game).Play(240).canvases.size(), 3);
}

/// The videos of a save are not taken for videos paid while it plays, though the game reads them only once it
/// runs.
TEST(Monkey, CountsOnlyTheVideosSeenWhileItPlays) {
    Driver game({.android = true});
    game.Run("set isPassCourse 1; set isGuidTraining 1; set videoCount 77");
    EXPECT_NO_THROW(Monkey(game).Play(5));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, MonkeyPlays, testing::Combine(testing::Values("new", "rich", "broke", "damaged"), testing::Bool()),
    [](const auto& run) { return std::get<0>(run.param) + (std::get<1>(run.param) ? "OnAndroid" : ""); });

}  // namespace
}  // namespace test
