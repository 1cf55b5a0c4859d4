#include <gmock/gmock.h>

#include "driver/Ledger.h"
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

// Its ledger finds a video watched and not paid: here the first of two double offers, whose pop-up the second
// has taken by the time the answer comes.
TEST(Monkey, FindsAVideoWatchedAndNotPaid) {
    Driver game({.seed = 6, .android = true});
    game.Run("save rich; nooffers; videos on; until btnTrain");
    Ledger ledger;
    game.Android()->onCall = [&ledger](std::string_view method, const engine::Android::Arguments& arguments) {
        ledger.Tally(method, engine::Android::Describe(arguments));
    };
    game.Run("wait 1.2; tap btnPerson; wait 1.5; tap btnAchieve; wait 1.5; tap btnReceive; wait 1.5");
    game.Run("tap palAdvForDouble/btnViewAdv; wait 0.5; tap palAdvForDouble/btnClose; wait 2");
    game.Run("tap btnReceive; wait 1.5");
    ledger.NoteAnswer("OnMessageVideoReward", "1");
    game.Run("reply OnMessageVideoReward 1; wait 0.1");
    EXPECT_NO_THROW(ledger.Check());

    // The second offer's video, said to be watched, though its answer says otherwise.
    game.Run("tap palAdvForDouble/btnViewAdv; wait 0.5");
    ledger.NoteAnswer("OnMessageVideoReward", "1");
    game.Run("reply OnMessageVideoReward 0; wait 0.1");
    EXPECT_THAT([&ledger] { ledger.Check(); },
                testing::ThrowsMessage<DriverError>(testing::HasSubstr("videos answered \"1\" paid")));
    game.Android()->onCall = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, MonkeyPlays, testing::Combine(testing::Values("new", "rich", "broke", "damaged"), testing::Bool()),
    [](const auto& run) { return std::get<0>(run.param) + (std::get<1>(run.param) ? "OnAndroid" : ""); });

}  // namespace
}  // namespace test
