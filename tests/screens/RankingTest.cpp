/*
 * Plays the ranking screen against a scripted Android side and a local picture server, both
 * supplied by RankingFixture. Most tests call OpenRanking and then AnswerLeaderboard, which signs
 * in if needed and sends the entries. Ranks 1 to 3 go to the podium and the rest become rows, so
 * row 0 holds rank 4. The tests cover awards, tickets, scrolling, friends' scores and the service
 * dialog. Pictures arrive in real time, so they are awaited with AwaitDownload and not with the
 * game's clock.
 */
#include <climits>
#include <fstream>

#include "engine/render/Bitmap.h"
#include "engine/storage/Settings.h"
#include "foundation/GameDataManager.h"
#include "foundation/ResourceManager.h"
#include "screens/RankingFixture.h"
#include "screens/UIBaseManager.h"
#include "screens/ranking/ChallengeRankingManager.h"
#include "support/Harness.h"

namespace game {
namespace {

using test::Find;
using test::IsOnScreen;
using test::TextOf;
using testing::ElementsAre;

class Ranking : public RankingFixture {
protected:
    // Looked up afresh at each call, which needs the ranking screen to be open.
    static Ref<ChallengeRankingManager> Manager() {
        return Find("ChallengeRanking")->Get<ChallengeRankingManager>();
    }

    // Reads one named cell from each row in child order, so a comparison with ElementsAre checks
    // the number of rows and their order as well as the texts.
    static std::vector<std::string> Column(std::string_view list, std::string_view cell) {
        std::vector<std::string> texts;
        for (const Ref<Object>& row : Find(list)->Children()) texts.push_back(ChildOf<Text>(row, cell)->text);
        return texts;
    }

    // Creates the panel straight under the ranking canvas, without going through the buttons that
    // would lead to it.
    static Ref<Object> Open(std::string_view name) {
        return ResourceManager::CreateUiObj(name, Find("cvsChallengeRank"));
    }
};

TEST_F(Ranking, ShowsThePodiumAndTheRestAndPaysForARiseOnce) {
    // The last stored rank is 9 and the new one is 5, which gives the rise of 4 expected below.
    game.Run("set googleHistRank 9; set ChallengeBestRings 310");
    OpenRanking();
    EXPECT_TRUE(IsOnScreen("imgLoding"));
    // Play stays disabled until the board has been answered.
    EXPECT_THAT(game.Failure("tap ChallengeRanking/btnPlay"), testing::EndsWith("is disabled"));
    const int gold = GameDataManager::gold;

    AnswerLeaderboard(6, 5);
    // The fixture scores each entry 500 minus its rank, so the third has 497.
    game.Run("expect txtName1 'Archer 1'; expect txtResult3 497; expect txtMyRank 'Your rank:5'");
    game.Run("wait 1; expect txtRiseData 4; expect txtAwardGold +2700");
    EXPECT_THAT(Column("ranks/content", "txtRank"), ElementsAre("4", "5", "6"));
    EXPECT_EQ(GameDataManager::gold, gold + 2700);
    EXPECT_EQ(Settings::GetInt("googleHistRank"), 5);
    // Pictures 1 and 3 are waited for first; the second's address has none, so its image must not
    // take on the served size.
    AwaitDownload(
        [] { return ShowsServedPicture(Find("imgHead1")) && ShowsServedPicture(Find("imgHead3")); });
    EXPECT_FALSE(ShowsServedPicture(Find("imgHead2")));

    // The sign-in survives the change of scene, so this answer goes out as an update. Rank 7 is
    // worse than the stored 5: no award panel, no gold, and the better rank is kept.
    game.Run("scene MainMenu; wait 0.2");
    AnswerLeaderboard(7, 7);
    EXPECT_FALSE(IsOnScreen("palRank"));
    EXPECT_EQ(GameDataManager::gold, gold + 2700);
    EXPECT_EQ(Settings::GetInt("googleHistRank"), 5);
}

TEST_F(Ranking, AShortPageWithoutThePlayerLeavesTheRestBlank) {
    OpenRanking();
    // Rank 40 is not among the two entries sent, so the rank reads as unknown and nothing is
    // stored; the -1 below is the default given to GetInt.
    AnswerLeaderboard(2, 40);
    EXPECT_EQ(TextOf("txtMyRank"), "Your rank:????");
    EXPECT_TRUE(IsOnScreen("txtName2"));
    EXPECT_FALSE(IsOnScreen("txtName3") || IsOnScreen("palRank") || IsOnScreen("txtNoRank"));
    EXPECT_EQ(Settings::GetInt("googleHistRank", -1), -1);
}

// Of a long board only the rows near its window are laid out and drawn; one far down is still found, brought
// into view and touched, and the board can be dragged back to the top.
TEST_F(Ranking, ARowFarDownALongBoardIsScrolledToAndTouched) {
    OpenRanking();
    AnswerLeaderboard(1000, 5);
    // Row 990 is rank 994, because the podium takes three and ranks count from 1.
    const Ref<Object> far = Find("ranks/content")->Child(990);
    EXPECT_EQ(ChildOf<Text>(far, "txtName")->text, "Archer 994");
    EXPECT_FALSE(IsOnScreen(*far));
    // The tap fails unless the row itself takes the touch at its centre.
    game.Run("tap RankingItemModel(Clone)#990; wait 0.1");
    EXPECT_TRUE(IsOnScreen(*far) && IsOnScreen(*ChildOf(far, "txtName")));

    // Tapping the first row scrolls the board all the way back.
    game.Run("tap RankingItemModel(Clone)#0; wait 0.1");
    EXPECT_FALSE(IsOnScreen(*far));
    EXPECT_TRUE(IsOnScreen(*Find("ranks/content")->Child(0)));
}

/// Drawn in every frame, as on a phone.
class DrawnRanking : public RankingFixture {
protected:
    DrawnRanking() : RankingFixture({.android = true, .render = true}) {}

    /// The rows of the board, from the top of its first to the bottom of its fourth; the podium's rays turn.
    std::vector<Texel> Rows() {
        // The picture goes through a file and is decoded again. Cells lie row by row, 512 to a
        // row, so the range from 420 * 512 to 700 * 512 is screen rows 420 to 699, or 143,360
        // texels.
        game.Screenshot(folder.Path() / "board.png");
        std::ifstream file(folder.Path() / "board.png", std::ios::binary);
        const Bitmap screen = DecodeBitmap(std::string(std::istreambuf_iterator<char>(file), {}), {512, 909});
        return {screen.cells.begin() + 420 * 512, screen.cells.begin() + 700 * 512};
    }

    test::TempFolder folder;
};

// The rows that a fling brings near are made ahead. Left with that under way, filled anew twice and flung
// again, the board shows its top rows at rest just as it did when they were made as they were shown.
TEST_F(DrawnRanking, ALongBoardLeftAndFilledAgainWhileItsRowsAreMadeAheadLooksTheSame) {
    OpenRanking();
    AnswerLeaderboard(1000, 5);
    // The reference picture is taken only after the board has come to rest.
    game.Run("wait 1");
    const std::vector<Texel> atFirst = Rows();
    // The finger travels 182 units in three moves and lifts without a pause, so the board is still
    // moving when the next command comes.
    const auto fling = [&] { game.Run("down 256 636; move 256 580; move 256 520; move 256 454; up"); };
    fling();
    game.Run("tap btnBack; wait 0.5");
    // The guide is up again on the return to the menu, so it is hidden a second time.
    Find("btmTrainingGuid")->Hide();
    game.Run("tap btnRank; wait 0.1");
    AnswerLeaderboard(1000, 5);
    fling();
    AnswerLeaderboard(1000, 5);
    fling();
    // The fling runs out first; the tap on row 0 then brings the top back, and the last wait lets
    // it settle before the comparison.
    game.Run("wait 2; tap RankingItemModel(Clone)#0; wait 1");
    // Compared as a single bool, so a failure does not print every texel.
    EXPECT_TRUE(Rows() == atFirst);
}

TEST_F(Ranking, WithoutATicketNothingLoadsButTheWayBackIsOpen) {
    game.Run("set GameTicket 0");
    OpenRanking();
    EXPECT_TRUE(IsOnScreen("palGotoMission"));
    // An idle status shows that no request for the board was started.
    EXPECT_EQ(GameSDKManager::status, SDKStatus::idle);
    game.Tap("btnBack");
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsMainMenu");
}

TEST_F(Ranking, TheBackKeyClosesAShopWithItsMask) {
    OpenRanking();
    // With no entries at all, the screen says so instead of showing an empty board.
    AnswerLeaderboard(0, 1);
    EXPECT_TRUE(IsOnScreen("txtNoRank"));
    // The last tap proves that the mask has gone with the shop, since a covered button cannot be
    // tapped.
    game.Run("tap btnGold; wait 1; back; wait 1; tap ChallengeRanking/btnPlay");
}

TEST_F(Ranking, ASpentTicketAlwaysLeadsToTheRun) {
    OpenRanking();
    AnswerLeaderboard(4, 4);
    // The back key comes right after the tap on play and must not call off the run. The button on
    // the screen is already covered by then.
    game.Run("tap ChallengeRanking/btnPlay; back");
    EXPECT_THAT(game.Failure("tap btnBack"), testing::HasSubstr("covered"));
    game.Until("palCurRank");
    // Read from the settings, so the spending has been stored and not just counted in memory.
    EXPECT_EQ(Settings::GetInt("GameTicket"), 2);
}

TEST_F(Ranking, PlayWithoutATicketOnlySaysSo) {
    OpenRanking();
    AnswerLeaderboard(4, 4);
    // Set only after the board has loaded: without a ticket at the start, the screen would offer
    // the mission panel and load nothing.
    GameDataManager::ticket = 0;
    game.Run("tap ChallengeRanking/btnPlay; wait 0.3; expect txtCastTicket(Clone) 'Not Enough'; wait 2");
    EXPECT_FALSE(test::TryFind("txtCastTicket(Clone)"));
    game.Back();
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsMainMenu");
}

TEST_F(Ranking, TheTicketAwardComesAndGoes) {
    OpenRanking();
    Manager()->showAwardGoldt();
    game.Wait(0.3f);
    EXPECT_TRUE(IsOnScreen("btmTicket(Clone)"));
    // The award is gone by 1.8 seconds after it was asked for.
    game.Wait(1.5f);
    EXPECT_FALSE(test::TryFind("btmTicket(Clone)"));
}

TEST_F(Ranking, FriendsCanFillThePodiumAndARow) {
    OpenRanking();
    AnswerLeaderboard(4, 4);
    for (const char* name : {"Ann", "Bo", "Cy", "Di"}) {
        // The reference is used only within this pass, because the next emplace_back may move the
        // list's elements.
        FacebookUserInfo& user = GameSDKManager::s_instance->facebookRankList.emplace_back();
        user.name = name;
        user.imageSource = server.Url("/head");
    }
    // Four entries leave one row under the podium. It is refilled with friend 3, counted from 0,
    // which is Di.
    const Ref<Object> row = Find("ranks/content")->Child(0);
    Manager()->LoadMedalsPodiumFrmFB();
    Manager()->LoadItemeFrmFB(row, 3);
    game.Run("expect txtName1 Ann; expect txtName3 Cy");
    EXPECT_THAT(Column("ranks/content", "txtName"), ElementsAre("Di"));
    AwaitDownload(
        [&] { return ShowsServedPicture(Find("imgHead2")) && ShowsServedPicture(ChildOf(row, "imgHead")); });
}

TEST_F(Ranking, AFailedLoadSaysSoAndStopsPlay) {
    OpenRanking();
    AnswerLeaderboard(4, 4);
    GameSDKManager::s_instance->isFacebookLogin = true;
    Manager()->ClickLoadRanklist();
    // The reply is not valid JSON. The screen must report the failure and keep play disabled,
    // though the earlier board had loaded.
    game.Run("reply OnMessageFacebookGetScore broken; wait 0.1");
    EXPECT_FALSE(Manager()->btnPlay->interactable);
    EXPECT_THAT(ChildOf<Text>(Manager()->palWaitingForRank, "txtPrompt")->text, testing::HasSubstr("Failed"));
}

TEST_F(Ranking, FriendsAreListedBestFirstWhateverTheirScores) {
    OpenRanking();
    AnswerLeaderboard(4, 4);
    GameSDKManager::s_instance->isFacebookLogin = true;
    Manager()->ClickLoadRanklist();
    Json scores = Json::Array();
    // The extreme scores catch a sort that subtracts: INT_MAX - INT_MIN overflows an int and could
    // reverse the order.
    for (const auto& [name, score] : {std::pair{"Ann", INT_MIN}, {"Bo", 80}, {"Cy", INT_MAX}, {"Di", 95}}) {
        scores.Add(Json::Object({{"user", Json::Object({{"id", name}, {"name", name}})}, {"score", score}}));
    }
    Reply("OnMessageFacebookGetScore", scores);
    // Di's address points to a local file with the very picture the server sends, so showing it
    // would be noticed by its size.
    for (const auto& [id, url] :
         {std::pair{"Cy", server.Url("/head")}, {"Di", "file://" TEST_FIXTURES "/green.jpg"}}) {
        game.Run(fmt::format(
            R"(reply OnMessageFacebookGetUserInfo '{{"id":"{}","picture":{{"data":{{"url":"{}"}}}}}}')", id,
            url));
    }
    // A reply that holds no user must be passed over without an error, or TearDown fails the test.
    game.Run("reply OnMessageFacebookGetUserInfo none; wait 0.1");

    const Ref<Object> panel = Open("palFriendsRank");
    game.Run("wait 0.1; tap palFriendsRank(Clone)/palPopup/btnClose");
    // Closing only hides the panel, so the same object can be shown again. The four names expected
    // below also prove that its rows are not added twice.
    EXPECT_FALSE(panel->IsActive());
    panel->Show();
    game.Frame();

    EXPECT_THAT(Column("friends/content", "txtName"), ElementsAre("Cy", "Di", "Bo", "Ann"));
    EXPECT_THAT(Column("friends/content", "txtRank"), ElementsAre("1", "2", "3", "4"));
    const Ref<Object> rows = Find("friends/content");
    // Medals go to the first three: row 2 is third and has one, row 3 does not.
    EXPECT_TRUE(ChildOf(rows->Child(2), "imgMedal")->IsActive());
    EXPECT_FALSE(ChildOf(rows->Child(3), "imgMedal")->IsActive());
    // Cy's picture is awaited first, which gives Di's time to appear if the local file were
    // accepted.
    AwaitDownload([&] { return ShowsServedPicture(ChildOf(rows->Child(0), "imgHead")); });
    EXPECT_FALSE(ShowsServedPicture(ChildOf(rows->Child(1), "imgHead")));
}

TEST_F(Ranking, TheServiceDialogAsksTheAndroidSide) {
    OpenRanking();
    const Ref<Object> dialog = Open("palGoogleDialog");
    game.Frame();
    GameSDKManager& bridge = *GameSDKManager::s_instance;
    // Empties the record, so that it holds just the three direct calls. The buttons must then make
    // the same calls in the same order.
    game.Android()->TakeCalls();
    bridge.GoogleLike();
    bridge.GoogleShare();
    bridge.ShowGoogleLB(0);
    const std::vector<std::string> expected = game.Android()->TakeCalls();
    // Without this, two empty lists would compare equal and the test would pass with dead buttons.
    ASSERT_EQ(expected.size(), 3u);

    game.Run("tap services/btnLike; tap services/btnShare; tap services/btnLeaderboard");
    EXPECT_EQ(game.Android()->TakeCalls(), expected);
    game.Tap("palGoogleDialog(Clone)/palPopup/btnClose");
    EXPECT_FALSE(dialog->IsActive());
}

}  // namespace
}  // namespace game
