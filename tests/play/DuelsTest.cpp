#include "screens/ArenaFixture.h"

namespace game {
namespace {

struct Duel {
    const char* menuButton;
    const DuelMode& (*mode)();
    std::string name;
    const char *playsKey, *winsKey;

    friend void PrintTo(const Duel& duel, std::ostream* out) { *out << duel.name; }
};

class Duels : public ArenaFixture, public testing::WithParamInterface<Duel> {
protected:
    /// Plays the coming match to its result screen's buttons, as well or as badly as can be.
    void Play(bool toWin) {
        WaitForMatch();
        test::Bot bot(game);
        if (toWin) bot.Finish();
        while (!toWin && bot.Shoot({0, 1.2f})) continue;
        game.Script("until txtResult 60; wait 3.5");
        ASSERT_EQ(ShownCanvas(), "cvs" + GetParam().name + "Finish");
        EXPECT_EQ(test::TextOf("txtResult"), toWin ? "WIN" : "LOSE");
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
    while (!IsShown("btnPlayAgain") && plays < 7) {
        game.Tap("btnRematch");
        play(false);
    }

    const std::string rival = GameDataManager::otherShowUserId;
    game.Script("tap btnPlayAgain; until btmWaitingGame");
    play(false);
    EXPECT_EQ(GameDataManager::otherShowUserId, rival);

    game.Script("tap btnBack; wait 1; expect palMap/imgName/txtName 'Archery Club'; tap btnBack");
    EXPECT_EQ(ShownCanvas(), "cvsMainMenu");
}

INSTANTIATE_TEST_SUITE_P(
    , Duels,
    testing::Values(Duel{"btnClassic", DuelMode::Classic, "Classic", "classicPlayCount", "classicWinCount"},
                    Duel{"btnOlympics", DuelMode::Rush, "Rush", "rushPlayCount", "rushWinCount"}));

}  // namespace
}  // namespace game
