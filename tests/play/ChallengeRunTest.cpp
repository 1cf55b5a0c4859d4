/*
 * Plays ranking runs through the real screens with driver commands and checks the HUD, the boards
 * and the stored results. The fixture opens the ranking and answers its leaderboard request, after
 * which a test shoots, moves from round to round and opens the end board. Results are read both
 * from the screen and from the static data of the challenge classes, so the two must agree.
 */
#include "driver/Bot.h"
#include "engine/storage/Settings.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "hud/GameUiManger.h"
#include "modes/challenge/AIChallegeDataManager.h"
#include "screens/RankingFixture.h"
#include "shooting/GameControl.h"
#include "support/Harness.h"

namespace game {
namespace {

using Challenge = ChallengeDataManager;
using Field = AIChallegeDataManager;
using test::Find;
using test::IsOnScreen;
using test::TextOf;

class ChallengeRun : public RankingFixture {
protected:
    // Returns only once the target panel is up, so a test may shoot straight after it.
    void Begin() {
        OpenRanking();
        AnswerLeaderboard(4, 4);
        game.Run("tap ChallengeRanking/btnPlay; until palGameTarget");
    }

    void ShootRings(std::initializer_list<int> rings) {
        for (const int ring : rings) {
            // Aims at the middle of a ring's band: ring 9 lies 10.5 - 9 = 1.5 ring widths from the
            // centre. Ring 11 stands for the exact centre, which still scores 10, hence the cap in
            // the check below.
            const float offset =
                ring > 10 ? 0 : (10.5f - static_cast<float>(ring)) * GameConfig::radiusPerRing;
            EXPECT_EQ(test::Bot(game).Shoot({offset, 0}), std::min(ring, 10));
        }
    }

    void GoToRound(int round) {
        // The round passed in is the one about to start, since the button already names it.
        game.Run(
            fmt::format("until btnNextRound; expect btnNextRound 'Go to Round {}'; tap btnNextRound", round));
        game.Run(fmt::format("wait 0.1; until palCurRank; expect txtRoundArrowCount 'round {}'", round));
    }

    // The finish button is still disabled when the waiting panel appears, so a tap without the
    // pause would fail.
    void OpenEndBoard() { game.Run("until palWaitingForAi; wait 2; tap btnFinishGame; until palFinish"); }

    static Ref<Object> OwnRow() { return Find("imgPlayerFlag")->Parent(); }
};

TEST_F(ChallengeRun, TheStartBoardCanShowATrainingLevelInstead) {
    game.Run("play train 3");
    GameUiManger& hud = *test::CurrentGame()->gameUiManager;
    hud.InitTargetBorder();
    EXPECT_EQ(hud.txtLevel->text, "Level 3");
    EXPECT_EQ(ChildOf<Text>(hud.cvsTarget, "txtHistoryData")->text, "0");
}

TEST_F(ChallengeRun, TheHudTellsAFailedRequestFromAFileThatIsNoPicture) {
    test::LoopbackServer pages{{{"/page", test::LoopbackServer::Ok("<html></html>")}}};
    game.Run("play train 3");
    GameUiManger& hud = *test::CurrentGame()->gameUiManager;
    // The first path is served but holds no picture, while the second is not served and gives a
    // 404. A fresh log for each pass keeps the first message out of the second check, and exactly
    // one line is expected.
    for (const auto& [path, logged] :
         {std::pair{"/page", "error : load head image failed"},
          std::pair{"/missing", "error :The requested URL returned error: 404"}}) {
        test::LogCapture log;
        hud.DownloadTextrue(pages.Url(path));
        AwaitDownload([&] { return !log.lines.empty(); });
        EXPECT_THAT(log.lines, testing::ElementsAre(logged)) << path;
    }
    EXPECT_FALSE(hud.selfTexture);
}

TEST_F(ChallengeRun, EndsWithTheArrowsAndShowsPaysAndStoresThePlayersOwnResult) {
    Begin();
    // The picture must have arrived before the shots, because the player's row is checked for it
    // right after them.
    AwaitDownload([] { return bool(test::CurrentGame()->gameUiManager->selfTexture); });
    // Kept as the base for the award check at the end, so the amount the save starts with does not
    // matter.
    const int gold = GameDataManager::gold;
    ShootRings({11, 9, 8, 6, 6});
    EXPECT_TRUE(ShowsServedPicture(ChildOf(OwnRow(), "imgHead")));
    EXPECT_EQ(Field::GetAiPlayerData(0).aiChallengeData.totalArrows, 5);

    GoToRound(2);
    // 10 + 9 + 8 + 6 + 6 = 39, as the shot at the centre counts 10. Three more sevens then bring
    // the total to 60 with eight arrows.
    game.Run("expect txtTotalScore 39; expect btmArrows/txtArrowCount 3");
    EXPECT_FALSE(IsOnScreen("palScore/imgStars")) << "a ranking run gives no stars";
    EXPECT_FALSE(IsOnScreen("palGameTarget"));
    ShootRings({7, 7, 7});
    game.Until("palWaitingForAi");
    EXPECT_THAT(game.Failure("tap btnFinishGame"), testing::EndsWith("is disabled"));
    OpenEndBoard();

    // The field has played on for many rounds; the board must not show those.
    EXPECT_TRUE(Field::uncomplPlayers.empty());
    game.Run(
        "expect txtRoundData 2; expect txtRingsData 60; expect txtAwardData 36; expect txtBestRingsData 60");
    EXPECT_EQ(ChildOf<Text>(Find("palFinish"), "txtArrowCount")->text, "8");
    EXPECT_TRUE(IsOnScreen("imgNewRecord"));
    // The rank depends on how the rivals did, so it is read from the board and the other figures
    // are checked against it.
    const int rank = std::stoi(TextOf("txtRankData"));
    // Two neighbouring places must enclose the player's 60 rings. Equal totals are allowed on both
    // sides, so a tie does not fail the test.
    EXPECT_GE(Field::GetAiPlayerData(Field::GetIdByRank(rank - 1)).aiChallengeData.totalRings, 60);
    EXPECT_LE(Field::GetAiPlayerData(Field::GetIdByRank(rank)).aiChallengeData.totalRings, 60);
    EXPECT_EQ(ChildOf<Text>(OwnRow(), "txtRank")->text, ToText(rank));
    // The rise counts from place 100: rank 30 would show +70.
    EXPECT_EQ(TextOf("txtRiseData"), fmt::format("+{}", 100 - rank));

    game.Run("tap palFinish/btnGotoLogo; until palWaitingForRank");
    EXPECT_EQ(GameDataManager::gold, gold + 36);
    EXPECT_EQ(Settings::GetInt("ChallengeBestRings"), 60);
    EXPECT_EQ(Settings::GetInt("ChallengeBestRound"), 2);
    EXPECT_EQ(Settings::GetInt("ChallengeBestRank"), rank);
    EXPECT_THAT(game.Android()->TakeCalls(), testing::Contains(testing::HasSubstr("'classic', 60")));
}

TEST_F(ChallengeRun, AGoodArcherLastsEveryRoundAndWins) {
    Begin();
    for (int round = 1; round <= Challenge::GetRoundDataCount(); ++round) {
        // Begin has already opened round 1, so only later rounds need the button.
        if (round > 1) GoToRound(round);
        game.Run("finish");
    }
    OpenEndBoard();
    EXPECT_EQ(TextOf("txtRankData"), "1");
    EXPECT_EQ(Challenge::totalArrowCounts, Challenge::fullArrowCounts);
    EXPECT_EQ(Settings::GetInt("ChallengeBestRound"), Challenge::GetRoundDataCount());
}

TEST_F(ChallengeRun, RivalsResultsTrickleInUntilTheAimLimitShoots) {
    const auto updatedRows = [] {
        return std::ranges::count(Challenge::curRankList, true, &CurRoundRankRst::isUpdate);
    };
    Begin();
    // The bow is drawn and not released, so whatever is shot later comes from the time limit.
    ASSERT_TRUE(test::Bot(game).Draw());
    game.Wait(2.1f);
    // A range is accepted here because only the rough pace matters. About 10 seconds after the
    // draw nine rows must be updated with still no arrow shot, and by about 15 seconds the limit
    // must have shot exactly one.
    EXPECT_THAT(updatedRows(), testing::AllOf(testing::Ge(2), testing::Le(6)));
    game.Wait(8);
    EXPECT_EQ(updatedRows(), 9);
    EXPECT_EQ(Challenge::totalArrowCounts, 0);
    game.Wait(5);
    EXPECT_EQ(Challenge::totalArrowCounts, 1);
}

TEST_F(ChallengeRun, ThePausePanelLeadsBackToTheRankingAndOffersNoRestart) {
    Begin();
    game.Run("wait 3; tap btnPauseGame; until btnResume");
    EXPECT_FALSE(IsOnScreen("btnRestart"));
    game.Run("tap ways/btnGotoLogo; until palWaitingForRank");
}

}  // namespace
}  // namespace game
