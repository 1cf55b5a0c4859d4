/*
 * Drives the arena choice and the search for a rival on the fixture's Android game. A test opens a
 * select canvas, swipes the carousel to a card and enters; the fee and the bow are checked before
 * the match canvas appears, and the fee is taken when a rival is found. The matching tests build
 * on the selection fixture, because a search normally starts from a card. Gold is compared with
 * the fixture's starting sum in the stored save.
 */
#include "ArenaFixture.h"
#include "modes/classic/ClassicDataManager.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"
#include "screens/arena/ClassicSleceUI.h"
#include "screens/arena/MatchingScreen.h"
#include "screens/arena/SliderControl.h"

namespace game {
namespace {

using test::TextOf;

class ArenaSelect : public ArenaFixture {
protected:
    void Open(std::string_view canvas = "cvsClassicSelect") {
        UIBaseManager::PushAndGotoCvs(canvas);
        game.Wait(1);
    }
    static int Index() { return test::Find("carousel")->Get<SliderControl>()->index; }
    // The carousel counts arenas from 1 and children count from 0, so arena 3 is child 2.
    static Ref<Object> Card() { return test::Find("carousel/imgContent")->Child(Index() - 1); }
    // The chosen card must stand at x 256, the middle of the screen, at full size, with its
    // neighbours shrunk to 0.8.
    static void ExpectCentred(int arena) {
        ASSERT_EQ(Index(), arena);
        EXPECT_NEAR(Card()->ScreenRect().Center().x, 256, 1);
        for (const Ref<Object>& card : Card()->Parent()->Children())
            EXPECT_FLOAT_EQ(card->LocalScale().x, card == Card() ? 1 : 0.8f);
    }
};

TEST_F(ArenaSelect, ADragMovesOneCardAtMostAndAShortOneSpringsBack) {
    Open();
    ExpectCentred(1);
    // Each drag starts where the last one ended. Dragging right at arena 1 or left at arena 6 goes
    // nowhere, 60 pixels spring back, and 480 pixels move one card whether flicked in 4 frames or
    // drawn out over 150. The last drag ends on arena 5, whose texts are checked afterwards.
    const struct {
        float pixels;
        int frames, arena;
    } drags[] = {{200, 10, 1}, {-60, 10, 1},  {-200, 10, 2}, {-480, 4, 3},  {-480, 150, 4},
                 {60, 30, 4},  {-200, 10, 5}, {-200, 10, 6}, {-200, 10, 6}, {200, 10, 5}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(fmt::format("{} pixels in {} frames", drag.pixels, drag.frames));
        Swipe(drag.pixels, drag.frames);
        ExpectCentred(drag.arena);
    }
    EXPECT_EQ(TextOf("palMap/imgName/txtName"), "Maple Grove");
    EXPECT_EQ(TextOf("txtFee"), std::to_string(classic.Arena(5).fee));
    EXPECT_EQ(TextOf("txtAward"), std::to_string(2 * classic.Arena(5).fee));
    EXPECT_GE(std::stoi(TextOf("txtPlayerCount")), classic.Arena(5).minOnline);
}

TEST_F(ArenaSelect, OpensOnTheLastArenaOrElseTheFirstAndSetsItsOwnMode) {
    // No arena has this number, so the screen must fall back to the first.
    ClassicDataManager::lastGameLev = 99;
    UIBaseManager::PushAndGotoCvs("cvsClassicSelect");
    test::Find("ClSSLTUiManager")->Get<ClassicSleceUI>()->ClickItemBtn();  // Before any card is centred.
    game.Wait(1);
    ExpectCentred(1);

    // Set while the classic screen lies under the rush one: on the way back it must read the last
    // arena afresh and move from 1 to 4, and also restore its own game mode.
    ClassicDataManager::lastGameLev = 4;
    Open("cvsRushSelect");
    EXPECT_EQ(GameDataManager::gameMode, GameMode::rush);
    game.Run("back; wait 1");
    EXPECT_EQ(GameDataManager::gameMode, GameMode::classicsolo);
    ExpectCentred(4);
}

TEST_F(ArenaSelect, ACardTurnsToItsRulesAndAlwaysEndsUpFlat) {
    Open();
    game.Run(
        "tap btnRules; wait 0.6; expect palRule/Text 'The player who gets 2 set points first wins the game'");
    // The second turn is interrupted: the tap to turn back comes after 0.3 seconds, halfway
    // through the wait given to a full turn, and the card must still end flat.
    game.Run("tap palRule/Text; wait 0.6; tap btnRules; wait 0.3; tap btnTurnBack; wait 0.6");
    EXPECT_NEAR(Card()->Forward().z, 1, 1e-4f);

    // The first tap after a drag is spent on the turn back.
    game.Run("tap btnRules; wait 0.6");
    Swipe(-200);
    // The card was dragged while showing its rules, so this tap turns it back and the screen
    // stays. The next tap enters.
    game.Run("tap btnEnter; wait 0.6");
    EXPECT_EQ(ShownCanvas(), "cvsClassicSelect");
    EXPECT_NEAR(Card()->Forward().z, 1, 1e-4f);
    game.Tap("btnEnter");
    EXPECT_EQ(ShownCanvas(), "cvsClassicMatch");
}

TEST_F(ArenaSelect, TheFeeAndTheBowAreCheckedBeforeTheSearch) {
    ClassicDataManager::lastGameLev = 2;
    // Leaves the player one gold short of the fee of arena 3, which the swipe from arena 2 brings
    // to the middle.
    GameDataManager::ChangeGold(classic.Arena(3).fee - 1 - kGold);
    Open();
    Swipe(-200);
    game.Run("tap btnEnter; until palCoins; back; wait 1");
    // The chosen arena is stored even though the fee could not be paid.
    EXPECT_EQ(StoredInt("LastClassicGameLev"), 3);

    // Now the gold equals the fee exactly, which is enough. The bow prompt comes next, and its
    // play button goes on to the search.
    GameDataManager::ChangeGold(1);
    game.Run("tap btnEnter; until 'palPropLimited(Clone)'");
    game.Tap(*ChildOf(test::Find("palPropLimited(Clone)"), "btnPlay"));
    EXPECT_EQ(ShownCanvas(), "cvsClassicMatch");
}

TEST_F(ArenaSelect, TheRushGuideAndRulesTellTheRacesLength) {
    GameDataManager::isGuidRush = false;
    Open("cvsRushSelect");
    const std::string seconds = ToText(GameConfig::rushTotalTime) + " seconds";
    EXPECT_THAT(TextOf("palRaceTime/txtWords"), testing::HasSubstr(seconds));
    // The guide ignores its button for the first two seconds, so the wait comes before the tap.
    game.Run("wait 2.1; tap btmPorm/btnNext; tap btnRules; wait 0.6");
    EXPECT_THAT(TextOf("palRule/Text"), testing::HasSubstr(" " + seconds + " "));
}

TEST_F(ArenaSelect, TheRushGuideHoldsThePlayerForTwoSeconds) {
    GameDataManager::isGuidRush = false;
    Open("cvsRushSelect");
    // Open has already waited one second, so the first tap and the back key come too early. With
    // 1.1 seconds more the two are over, and the next tap closes the guide.
    game.Run("back; tap btmPorm/btnNext; wait 1.1");
    EXPECT_TRUE(IsShown("btmGuid"));
    game.Run("tap btmPorm/btnNext");
    EXPECT_FALSE(IsShown("btmGuid"));
    EXPECT_TRUE(GameDataManager::isGuidRush);
    game.Back();
    EXPECT_EQ(ShownCanvas(), "cvsMainMenu");
}

class Matching : public ArenaSelect {
protected:
    /// Gives the seconds that it took.
    float WaitForRival(std::string plate) {
        const float start = Clock::Now();
        game.WaitFor([&] { return TextOf(plate + "/btmHead/txtStatus") == "READY"; }, "a rival", 8);
        return Clock::Now() - start;
    }
};

TEST_F(Matching, LeavingIsFreeUntilTheRivalIsFoundAndImpossibleAfter) {
    Open();
    // The 8 seconds after leaving outlast a search, so a rival or a fee that still arrived would
    // be noticed.
    game.Run("tap btnEnter; wait 2.5; expect imgBtmPlayer2/btmHead/txtName ????; tap btnBack; wait 8");
    EXPECT_EQ(ShownCanvas(), "cvsClassicSelect");
    EXPECT_EQ(StoredInt("GameGold"), kGold);

    // Seats the player on the second plate, so the rival has to appear on the first.
    ClassicDataManager::GetCurClassicData()->self = 2;
    UIBaseManager::PushAndGotoCvs("cvsClassicMatch");
    EXPECT_EQ(TextOf("imgBtmPlayer2/btmHead/txtName"), GameDataManager::showUserId);
    EXPECT_GE(WaitForRival("imgBtmPlayer1"), 3);
    EXPECT_EQ(TextOf("imgBtmPlayer1/btmHead/txtName"), GameDataManager::otherShowUserId);
    EXPECT_GE(std::stoi(TextOf("imgBtmPlayer1/btmHead/imgLev/txtLev")), 1);
    EXPECT_EQ(StoredInt("GameGold"), kGold - classic.Arena(1).fee);
    // The fee is paid by now, so the back key must do nothing and the match still loads.
    game.Back();
    EXPECT_EQ(ShownCanvas(), "cvsClassicMatch");
    WaitForMatch();
}

TEST_F(Matching, ThePlainLayoutFliesInAndBorrowsANameFromTheLeaderboard) {
    // Must come before the screen is opened, so that the search runs on the plain layout.
    Replace("cvsRushMatch", "menus/cvsRushMatchPlain");
    Open("cvsRushSelect");
    // The search is left and entered again, so the plates have to fly in to their places a second
    // time.
    game.Run("tap btnEnter; wait 1; back; wait 1; tap btnEnter; wait 0.5");
    EXPECT_NEAR(test::Find("imgBtmPlayer1")->LocalPosition().x, 0, 0.01f);
    EXPECT_NEAR(test::Find("imgBtmPlayer2")->LocalPosition().x, 0, 0.01f);

    // A success that names nobody.
    GameSDKManager::s_instance->GGPLBList.clear();
    // With the list empty there is no rival to name. The search must carry on and take Robin from
    // the reply below.
    test::Find("cvsRushMatch")->Get<MatchingScreen>()->MatchOppentSuccessCallback();

    EXPECT_THAT(TextOf("imgBtmPlayer1/btmHead/txtName"), testing::StartsWith("player"));
    game.Run(R"(reply OnMessageGoogleLogin true; wait 0.1
                   reply OnMessageLoadSelfGGPLB '{"data": {"user": {"name": "Wren"}}}'; wait 0.1
                   reply OnMessageLoadGGPOnePlayer '{"data": [{"user": {"name": "Robin"}}]}')");
    EXPECT_LE(WaitForRival("imgBtmPlayer2"), 4.5f);
    EXPECT_EQ(TextOf("imgBtmPlayer2/btmHead/txtName"), "Robin");
    EXPECT_EQ(TextOf("imgBtmPlayer1/btmHead/txtName"), "Wren") << "signed in during the search";
    // One fee is gone although the search was entered twice.
    EXPECT_EQ(StoredInt("GameGold"), kGold - rush.Arena(1).fee);
}

}  // namespace
}  // namespace game
