/*
 * Plays whole duels in both modes and checks the stored gold, diamonds, plays and wins after each
 * match, then the analytics calls that a win sends to the platform. A Duel row holds what differs
 * between the modes, and Play takes one match to its result screen. The first test keeps its own
 * totals beside the game's, so a wrong payment shows at the match that made it.
 */
#include "modes/MatchAwards.h"
#include "platform/UmengTrack.h"
#include "screens/ArenaFixture.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

// The name also forms the result canvas, as in cvsClassicFinish, and the name of the test
// instance.
struct Duel {
    const char* menuButton;
    const DuelMode& (*mode)();
    std::string name;
    const char *playsKey, *winsKey;
    /// For the analytics.
    int bonusSource;
    const char* scoreLabel;
};

class Duels : public ArenaFixture, public testing::WithParamInterface<Duel> {
protected:
    /// Plays the coming match to its result screen's buttons, as well or as badly as can be.
    void Play(bool toWin) {
        WaitForMatch();
        test::Bot bot(game);
        // To lose, the bot repeats the same shot until Shoot returns false.
        if (toWin) bot.Finish();
        while (!toWin && bot.Shoot({0, 1.2f})) continue;
        game.Run("until txtResult 60; wait 3.5");
        ASSERT_EQ(ShownCanvas(), "cvs" + GetParam().name + "Finish");
        EXPECT_EQ(test::TextOf("txtResult"), toWin ? "WIN" : "LOSE");
        // An offer may open over the result, and its close button must be tapped before the
        // buttons beneath can be used.
        if (const BorderInfo* offer = UIBaseManager::GetCurBorderInfo())
            game.Tap(*ChildOf(offer->object, "btnClose"));
        game.Wait(0.5f);
    }
};

TEST_P(Duels, TheBooksBalanceFromTheMenuThroughRematchesAndBack) {
    const DuelMode& mode = GetParam().mode();
    const ArenaData& arena = mode.Arena(2);
    const int bonus = arena.fee / 50;  // The first arrow adds 2 % to the winnings.
    int gold = kGold, diamonds = GameDataManager::diamond, plays = 0, wins = 0;
    const auto play = [&](bool toWin) {
        Play(toWin);
        ++plays;
        wins += toWin;
        // The net change of one match: with a fee of 500 the bonus is 500 / 50 = 10, so a win adds
        // 510 and a loss takes 500.
        gold += toWin ? arena.fee + bonus : -arena.fee;
        diamonds += toWin ? arena.reward : 0;
        EXPECT_EQ(StoredInt("GameGold"), gold);
        EXPECT_EQ(StoredInt("GameDiamond"), diamonds);
        EXPECT_EQ(StoredInt(GetParam().playsKey), plays);
        EXPECT_EQ(StoredInt(GetParam().winsKey), wins);
    };

    game.Wait(1);
    game.Tap(GetParam().menuButton);
    game.Wait(1);
    Swipe(-200);
    game.Tap("btnEnter");
    play(true);
    // The number of rematches is left to the game; the limit of seven plays ends the loop if
    // btnPlayAgain does not appear.
    while (!IsShown("btnPlayAgain") && plays < 7) {
        game.Tap("btnRematch");
        play(false);
    }

    const std::string rival = GameDataManager::otherShowUserId;
    game.Run("tap btnPlayAgain; until btmWaitingGame");
    play(false);
    // Playing again keeps the rival of the matches before.
    EXPECT_EQ(GameDataManager::otherShowUserId, rival);

    game.Run("tap btnBack; wait 1; expect palMap/imgName/txtName 'Archery Club'; tap btnBack");
    EXPECT_EQ(ShownCanvas(), "cvsMainMenu");
}

TEST_P(Duels, AWinIsReportedToTheAnalytics) {
    using testing::HasSubstr;
    const DuelMode& mode = GetParam().mode();
    test::EnterGame(game, mode.gameMode, 1);
    Play(true);

    const auto event = [](UmengTrack::TRACK_ID id, int code, std::string_view label) {
        return HasSubstr(fmt::format(R"("{}","{}","{}")", static_cast<int>(id), code, label));
    };
    const std::string& arena = mode.Arena(1).umengID;
    // Rush reports the score of the match just played, the other mode 20.
    const int points = mode.gameMode == GameMode::rush ? mode.Score(true) : 20;
    const std::string gold = fmt::format(R"("{}")", MatchAwards::Gold(mode.Arena(1).fee));
    // Other calls may stand among these, and the order does not matter.
    EXPECT_THAT(game.Android()->TakeCalls(),
                testing::IsSupersetOf(std::vector<testing::Matcher<std::string>>{
                    event(UmengTrack::Level, 1, arena), event(UmengTrack::Level, 2, arena),
                    event(UmengTrack::gameScore, points, GetParam().scoreLabel),
                    testing::AllOf(event(UmengTrack::Bonus, GetParam().bonusSource, ""), HasSubstr(gold))}));
}

INSTANTIATE_TEST_SUITE_P(, Duels,
                         testing::Values(Duel{"btnClassic", DuelMode::Classic, "Classic", "classicPlayCount",
                                              "classicWinCount", 5, "classic_score_1_set2"},
                                         Duel{"btnOlympics", DuelMode::Rush, "Rush", "rushPlayCount",
                                              "rushWinCount", 6, "time_score_1"}),
                         [](const auto& duel) { return duel.param.name; });

}  // namespace
}  // namespace game
