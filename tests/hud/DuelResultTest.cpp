/*
 * Shows the finish screens of classic and rush without playing a match. A test sets scores, rounds
 * or win counts in the shared managers, pushes the canvas and then drives it with short scripts;
 * the values come first, since the screen is to show them. The checks are on who gets which award,
 * which buttons are offered, and where these lead once gold, rival or arena have changed in the
 * meantime.
 */
#include "hud/results/ClassicFinishManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/rush/RushDataManager.h"
#include "screens/ArenaFixture.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

using enum GameResult;
using test::TextOf;

/// Result screens, shown for matches that are only made up.
class DuelResult : public ArenaFixture {
protected:
    static void ShowRush(int own, int rivals) {
        RushDataManager::selfScore = own;
        RushDataManager::otherScore = rivals;
        RushDataManager::gameResult = own > rivals ? win : own == rivals ? draw : fail;
        // The select screen is put below the result, so that going back from a search ends there.
        UIBaseManager::PushUiName("cvsRushSelect");
        UIBaseManager::PushAndGotoCvs("cvsRushFinish");
    }

    /// Shows fresh screens until the rival stays or not, as wanted.
    void ShowUntilRival(bool stays) {
        // Whether the rival stays can differ from one fresh screen to the next, so screens are
        // made anew until the wish is met, 30 at most. FAIL leaves only this helper; the test that
        // called it goes on.
        GameDataManager::rushPlayCount = 2;
        for (int tries = 0; tries < 30; ++tries) {
            Replace("cvsRushFinish", "menus/cvsRushFinish");
            ShowRush(50, 40);
            if (rush.Rival().isSameOppent == stays) return;
        }
        FAIL() << "the rival never changes its mind";
    }

    int CountSounds(std::string_view name) {
        const std::string events = game.TakeEvents().Dump();
        int count = 0;
        // Searches the events as text, so a longer name that contains this one counts too.
        for (size_t at = events.find(name); at != std::string::npos; at = events.find(name, at + 1)) ++count;
        return count;
    }
};

TEST_F(DuelResult, DrawnSetsCountForBothAndThePlayerMaySitSecond) {
    // Two wins and a draw make 3 for the player; the lost set and the draw make 2 for the rival.
    // With self at 2, the player's 3 stands at imgBtmPlayer2.
    ClassicDataManager::isWin = {win, draw, fail, win};
    ClassicDataManager::gameRound = 4;
    ClassicDataManager::gameResult = win;
    ClassicDataManager::GetCurClassicData()->self = 2;
    UIBaseManager::PushAndGotoCvs("cvsClassicFinish");
    game.Run("wait 2.9; back; expect txtResult WIN; expect imgBtmPlayer1/btmHead/txtStatus LOSE");
    game.Run("expect imgBtmPlayer2/imgBtmWin 3; expect imgBtmPlayer1/imgBtmWin 2");
    EXPECT_EQ(TextOf("imgBtmPlayer2/btmHead/btmAward(Clone)"), fmt::format("+ {}", classic.Arena(1).reward));
    EXPECT_TRUE(IsShown("imgBtmPlayer2/btmHead/imgWinFlag"));
    EXPECT_FALSE(IsShown("imgBtmPlayer1/btmHead/imgWinFlag"));

    game.Run("until btnRematch");
    EXPECT_FALSE(IsShown("btnPlayAgain")) << "no rematch is offered after the very first match";
    EXPECT_EQ(StoredInt("GameGold"), kGold);
}

TEST_F(DuelResult, ADrawSendsACoinToEachHead) {
    ShowRush(61, 61);
    game.Run("wait 4; expect txtResult DRAW; expect imgBtmPlayer2/imgBtmWin 61");
    EXPECT_LT(glm::distance(test::Find("FinishUiManager/imgAward")->Position(),
                            test::Find("imgBtmPlayer1/btmHead")->Position()),
              1);
    EXPECT_LT(glm::distance(test::Find("imgAwardOther")->Position(),
                            test::Find("imgBtmPlayer2/btmHead")->Position()),
              1);
    EXPECT_TRUE(IsShown("imgWinFlag#1"));
}

TEST_F(DuelResult, InterstitialsBeginWithTheFourthWin) {
    // Three wins must bring no ad and four exactly one, hence wins - 3. The calls made so far are
    // taken before the screen is shown, so that only its own are counted.
    for (const int wins : {3, 4}) {
        GameDataManager::classicWinCount = wins;
        Replace("cvsRushFinish", "menus/cvsRushFinish");
        game.Android()->TakeCalls();
        ShowRush(1, 2);
        EXPECT_EQ(std::ranges::count(game.Android()->TakeCalls(), "onAdEvent(0)"), wins - 3);
    }
}

TEST_F(DuelResult, ARivalLeftWaitingGoesAway) {
    ShowUntilRival(true);
    game.Run("until btnPlayAgain; until btnOpponentLeave 61; tap btnOpponentLeave; wait 0.5");
    EXPECT_FALSE(IsShown("btnPlayAgain"));
    EXPECT_FALSE(rush.Rival().isSameOppent);
    game.Run("tap btnRematch");
    EXPECT_EQ(ShownCanvas(), "cvsRushMatch");
    game.Run("back");
    EXPECT_EQ(ShownCanvas(), "cvsRushSelect");
}

TEST_F(DuelResult, GoldSpentMeanwhileBuysNoFreeMatch) {
    for (const std::string button : {"btnPlayAgain", "btnRematch"}) {
        GameDataManager::ChangeGold(kGold);
        ShowUntilRival(true);
        game.Until(button);
        // ChangeGold adds to the purse, so this leaves exactly 1, whatever was there. The buttons
        // were offered while the gold sufficed; the tap must look at the purse again, start no
        // match and take nothing.
        GameDataManager::ChangeGold(1 - GameDataManager::gold);
        game.Tap(button);
        EXPECT_FALSE(IsShown("btnPlayAgain") || IsShown("btnRematch"));
        game.Wait(12);
        EXPECT_EQ(ShownCanvas(), "cvsRushFinish");
        EXPECT_EQ(GameDataManager::gold, 1);
    }
}

TEST_F(DuelResult, AfterADetourTheButtonsStillMeanTheirArenaAndTheirRival) {
    ShowUntilRival(true);
    game.Until("btnPlayAgain");
    UIBaseManager::PushAndGotoCvs("cvsRushSelect");
    game.Run("wait 1; back; wait 0.1; expect imgBtmPlayer2/btmHead/txtStatus Ready");
    EXPECT_TRUE(IsShown("btnPlayAgain"));

    // This time the player begins a search in another arena, and thinks better of it.
    UIBaseManager::PushAndGotoCvs("cvsRushSelect");
    game.Wait(1);
    // The swipe brings up another arena. The search given up there costs the player the waiting
    // rival, but the rematch still aims at arena 1, and its fee is the only one taken.
    Swipe(-200);
    game.Run("tap btnEnter; wait 1; back; wait 1; back; until btnRematch");
    EXPECT_FALSE(IsShown("btnPlayAgain"));
    game.Tap("btnRematch");
    WaitForMatch();
    EXPECT_EQ(StoredInt("GameGold"), kGold - rush.Arena(1).fee);
}

TEST_F(DuelResult, TheShowerLayoutPoursSixtyCoinsAndLeadsToTheSearch) {
    Replace("cvsRushFinish", "menus/cvsRushFinishShower");
    ShowRush(30, 44);
    game.Wait(1.5f);
    // The heads gather on the middle, each at its own depth.
    const auto& screen = *test::Find("cvsRushFinish")->GetAll<ClassicFinishManager>().at(0);
    const Ref<Object> heads[] = {screen.btmHead1, screen.btmHead2};
    // Moves one head to another depth, so that a gathering that gave both the same z would show.
    // Each head must end at x 0, the first 50 above its old height and the second 50 below.
    heads[0]->SetLocalPosition(heads[0]->LocalPosition() + Vec3(0, 0, 7));
    const Vec3 before[] = {heads[0]->LocalPosition(), heads[1]->LocalPosition()};
    game.Run("wait 2.9; expect txtResult LOSE");
    for (const int i : {0, 1}) {
        EXPECT_EQ(heads[i]->LocalPosition(), Vec3(0, before[i].y + (i == 0 ? 50 : -50), before[i].z)) << i;
    }
    EXPECT_FALSE(IsShown("btnBack") || IsShown("imgAGold(Clone)"));
    EXPECT_EQ(CountSounds("Coin"), 60);
    game.Run("until palPushTryEquip; back; wait 0.5; tap btnPlayAgain");
    EXPECT_EQ(ShownCanvas(), "cvsRushMatch");
}

}  // namespace
}  // namespace game
