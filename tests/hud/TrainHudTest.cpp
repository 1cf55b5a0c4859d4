/*
 * Plays training levels through the scripted driver and checks the heads-up display against the
 * static game data behind it. Play waits until the level is idle, while Enter returns as soon as
 * the pause button shows, so tests of the opening use Enter alone. After that, scripted taps mix
 * with direct calls on hud, which often repeat a step that must count just once.
 */
#include "TrainingFixture.h"
#include "economy/equipment/EquipDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/MusicManager.h"
#include "foundation/SceneOperator.h"
#include "hud/GameUiManger.h"
#include "screens/TopUiManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameControl.h"
#include "support/Harness.h"

namespace game {
namespace {

using test::IsOnScreen;
using test::TextOf;

class TrainHud : public TrainingFixture {
protected:
    // The level is chosen before the scene loads, and hud is looked up after the wait, once the
    // controller has been spawned. The opening may still be running on return.
    void Enter(int level) {
        ChooseLevel(level);
        SceneOperator::GotoScene("loading");
        game.Frame();
        game.Until("btnPauseGame");
        hud = test::Find("TrainUiController(Clone)")->Get<GameUiManger>();
    }
    void Play(int level) {
        Enter(level);
        WaitFor(ShootStatus::idle);
    }
    void WaitFor(ShootStatus status) {
        game.WaitFor([&] { return Status() == status; }, "the status");
    }
    // Needs an arrow left after this shot, since it waits for the next draw; RunOutOfArrows waits
    // for the offer instead.
    void Shoot() {
        game.Run("shoot 0.3 0");
        WaitFor(ShootStatus::drawArrow);
    }
    void RunOutOfArrows() {
        hud->gameUiShow->Get<ArrowCountManager>()->arrowCount = 1;
        game.Run("shoot 0.3 0; until btnNotPay");
    }
    ShootStatus Status() const { return hud->gameControl->getShootStatus(); }
    // ChangeProp takes a difference: with 5 held and 3 wanted, it gets -2.
    static void SetProps(GamePropType type, int count) {
        GameDataManager::ChangeProp(type, count - GameDataManager::GetPropCount(type));
    }
    static void SetDiamonds(int count) { GameDataManager::ChangeDiamond(count - GameDataManager::diamond); }

    // Filled by Enter. Status reads through it, so WaitFor, Shoot and RunOutOfArrows need Enter or
    // Play first.
    Ref<GameUiManger> hud;
};

TEST(HudDistance, IsShownFourTimesAsLongBeyondTenMetres) {
    // Beyond 10 each metre counts four: 12.5 gives 10 + 2.5 * 4 = 20. The last two cases land on
    // halves, 10.5 and 11.5, and their results of 10 and 12 show that a half goes to the even
    // neighbour.
    for (const auto& [distance, shown] :
         {std::pair{10.0f, 10}, {12.5f, 20}, {30.0f, 90}, {10.125f, 10}, {10.375f, 12}}) {
        EXPECT_EQ(GameUiBaseManager::GetShowDistance(distance), shown) << distance;
    }
}

TEST_F(TrainHud, AShotMovesTheScoreTheBarAndTheArrowCount) {
    Play(1);
    EXPECT_EQ(TextOf("imgPlate/txtLev"), "STAGE 1");
    // The mark belongs 14/24 of the way along the bar, whose full length stands for the target of
    // 24.
    const Rect bar = hud->palPass->object().ScreenRect();
    EXPECT_NEAR(test::Find("imgPass1")->Position().x, Lerp(bar.min.x, bar.max.x, 14 / 24.0f), 0.5f);

    game.Run("shoot; wait 0.1; expect txtTotalScore 10; expect txtTargetScore /24; expect txtArrowCount 2/3");
    EXPECT_TRUE(IsOnScreen("palScore/imgStars"));
    EXPECT_NEAR(hud->sldComplete->Value(), 10 / 24.0f, 1e-4f);
}

TEST_F(TrainHud, ScorePopupsSayThePointsAndGoAway) {
    Play(1);
    const struct {
        int score;
        bool isSpecial;
        const char *popup, *text;
        float lifetime;
    } cases[] = {{-1, false, "imgPoint(Clone)", "MISS", 2},
                 {0, false, "imgPoint(Clone)", "MISS", 2},
                 {10, false, "imgPoint(Clone)", "10 Point", 2},
                 {11, true, "imgPoint(Clone)", "11 Point", 1},
                 {11, false, "bulleye(Clone)", "BULL'S-EYE!", 1.2f}};
    for (const auto& each : cases) {
        hud->showPoint(each.score, each.isSpecial);
        // Looks 0.1 s before the popup's end and 0.1 s after it: for 1.2 s, at 1.1 and 1.3. Each
        // popup is gone before the next case starts, so a shared name finds the right one.
        game.Wait(each.lifetime - 0.1f);
        EXPECT_EQ(TextOf(each.popup), each.text);
        game.Wait(0.2f);
        EXPECT_FALSE(test::TryFind(each.popup)) << each.text;
    }
}

TEST_F(TrainHud, PropsFollowTheLevelTheStockAndTheirLimits) {
    SetProps(GamePropType::nowind, 3);
    Play(6);
    EXPECT_FALSE(IsOnScreen("btnBullEye")) << "balloons have no centre";

    Shoot();
    for (const char* left : {"2", "1"}) {
        game.Tap("btnNoWind");
        // Repeats the click at once; the stock must still fall by one, from 3 to 2 in the first
        // round.
        hud->ClickBtnNoWind();
        game.Wait(0.2f);
        EXPECT_EQ(Status(), ShootStatus::drawArrow);
        EXPECT_EQ(TextOf("btnNoWind/btmCount"), left);
        EXPECT_EQ(hud->environmentManager->windForce, 0);
        Shoot();
    }
    // One is still in stock after two uses, so it is not an empty stock that hides the button.
    EXPECT_FALSE(IsOnScreen("btnNoWind"));
    EXPECT_TRUE(IsOnScreen("btnBoomin"));
}

TEST_F(TrainHud, TouchesOnThePropStoreLooseNoArrow) {
    SetProps(GamePropType::roomin, 0);
    Play(1);
    EXPECT_FALSE(IsOnScreen("btnNoWind")) << "the level is calm";
    Shoot();
    // With none in stock the tap opens the store. A whole press and release there must leave the
    // count at the 2/3 that Shoot left behind.
    game.Run("tap btnBoomin; until palPropBuy; down 20 880; wait 1; up; wait 1; expect txtArrowCount 2/3");
    EXPECT_EQ(hud->gameControl->boominUsingCount, 0);

    game.Run("back; wait 0.5");
    EXPECT_EQ(Status(), ShootStatus::drawArrow);
    game.Run("shoot; expect txtArrowCount 1/3");
}

TEST_F(TrainHud, TheBackKeyClosesTheDiamondShopSoThatItCanReopen) {
    Play(1);
    game.Run("tap btnPauseGame; until btnResume");
    // The second round proves that the shop reopens. The status stays at pause because the back
    // key closes the shop alone, not the pause beneath it.
    for (int round = 0; round < 2; ++round) {
        hud->topUi->ClickDiamondShop();
        game.Run("until palDiamond 2; back; wait 0.6");
        EXPECT_FALSE(IsOnScreen("palDiamond"));
        EXPECT_EQ(Status(), ShootStatus::pause);
    }
}

TEST_F(TrainHud, PauseCoversTheMatchAndResumeGivesItBack) {
    Play(1);
    Shoot();
    game.Run("back; until btnResume; tap btnMusicInSet; until btnMusicInSet/offMark 1");
    EXPECT_FALSE(MusicManager::isMusicEnable);
    EXPECT_TRUE(test::WhyNotTappable(*test::Find("btnBoomin")));

    game.Tap("btnResume");
    EXPECT_EQ(Status(), ShootStatus::drawArrow);
    // Set by hand so that a second resume shows: if it restored the status again, aiming would
    // turn back into drawArrow.
    hud->gameControl->setShootStatus(ShootStatus::aiming);
    hud->ClickBtnResumeEnd();
    EXPECT_EQ(Status(), ShootStatus::aiming) << "a second tap on the departing panel";
}

TEST_F(TrainHud, ThePausePanelLeavesEvenIfItHadNotArrived) {
    Play(1);
    game.Run("tap btnPauseGame; back; wait 1");
    EXPECT_FALSE(IsOnScreen("palPause"));
    EXPECT_EQ(Status(), ShootStatus::idle);
}

TEST_F(TrainHud, APauseDuringTheOpeningGlideLasts) {
    // Play would wait the opening out. The 10 s pause gives the glide time to end, which must not
    // overwrite the pause status.
    Enter(1);
    ASSERT_EQ(Status(), ShootStatus::showSence);
    game.Run("tap btnPauseGame; wait 10");
    EXPECT_EQ(Status(), ShootStatus::pause);
    game.Run("tap btnResume; shoot; expect txtArrowCount 2/3");
}

TEST_F(TrainHud, ALevelThatHasEndedCannotBePaused) {
    Play(1);
    for (const ShootStatus end :
         {ShootStatus::finish, ShootStatus::Fail, ShootStatus::Sucess, ShootStatus::gameOver}) {
        hud->gameControl->setShootStatus(end);
        hud->pauseGame();
        EXPECT_EQ(Status(), end);
    }
}

TEST_F(TrainHud, PausingShowsAnInterstitialToAllButBeginnersAndLevelNine) {
    Play(1);
    for (const auto& [level, expected] : {std::pair{2, 0}, {3, 1}, {9, 0}, {10, 1}}) {
        ChooseLevel(level);
        // Counting also empties the record, so the count below covers this one pause and not
        // earlier calls. The level changes in the static data alone, without reloading the scene.
        CountCalls(kInterstitial);
        hud->pauseGame();
        hud->ResumeGame();
        EXPECT_EQ(CountCalls(kInterstitial), expected) << level;
    }
}

TEST_F(TrainHud, TheGuideOfLevelTwoHoldsTheMatchForFiveSeconds) {
    Enter(2);
    game.Wait(4);
    EXPECT_TRUE(hud->isGameUiClick && IsOnScreen("btmPromSkill"));
    // 4 s and 1.1 s make 5.1 s, just past the end; both the hold and the prompt must be gone by
    // then.
    game.Wait(1.1f);
    EXPECT_FALSE(hud->isGameUiClick || IsOnScreen("btmPromSkill"));
}

TEST_F(TrainHud, PayingForArrowsTakesDiamondsOnceOrOpensTheShop) {
    // One short of the price of 5, so the button opens the shop, and closing that leaves the offer
    // standing. With 10, the second click must not charge again: 5 remain, not 0.
    SetDiamonds(4);
    Play(1);
    RunOutOfArrows();
    game.Run("tap btnDiamond; until palDiamond; tap palDiamond/btnClose; wait 1.5");
    EXPECT_EQ(Status(), ShootStatus::waitContinue);

    SetDiamonds(10);
    game.Tap("btnDiamond");
    game.Wait(1.6f);
    hud->ClickBtnPayExtraArrow();
    EXPECT_EQ(GameDataManager::diamond, 5);
    game.Run("expect txtArrowCount 2/3; shoot; expect txtArrowCount 1/3");
}

TEST_F(TrainHud, AWatchedVideoGivesTwoArrows) {
    Play(1);
    RunOutOfArrows();
    game.Run("tap btnAdv; reply OnMessageVideoReward 1; wait 1; expect txtArrowCount 2/3");
    EXPECT_EQ(Status(), ShootStatus::drawArrow);
}

TEST_F(TrainHud, AFailedVideoEndsTheLevel) {
    Play(1);
    RunOutOfArrows();
    game.Run("tap btnAdv; reply OnMessageVideoReward 0; until btnRetry");
}

TEST_F(TrainHud, ADeclinedOfferIsFinalAndPaysOnce) {
    Play(1);
    RunOutOfArrows();
    const int exp = GameDataManager::exp;
    const test::LogCapture log;
    // The video is started, the offer declined twice in quick succession, and then the reward
    // arrives. The first refusal stands: the status stays Fail and no arrows are given.
    game.Run("tap btnAdv; tap btnNotPay; wait 0.05; tap btnNotPay; reply OnMessageVideoReward 1; wait 0.1");
    EXPECT_EQ(Status(), ShootStatus::Fail);
    EXPECT_THAT(log.lines,
                testing::Contains(testing::HasSubstr("extra arrows was watched after their offer")));
    EXPECT_FALSE(hud->isShowVideo);
    // One more report of failure, after the level has already failed, must not pay the experience
    // again.
    hud->ViewAdvForExtralArrowFailed();
    game.Until("btnRetry");
    EXPECT_EQ(GameDataManager::exp - exp, 153);  // 150, and 2% for the first sight.
    EXPECT_EQ(TextOf("imgAwardExp"), "153");
}

TEST_F(TrainHud, ArrowsWatchedForAfterTheLevelHasGoneAreDroppedAndSaidSo) {
    Play(1);
    RunOutOfArrows();
    game.Run("tap btnAdv; tap btnNotPay; until btnRetry");
    // Capturing starts once the result screen is up, so the message found comes from the late
    // reply.
    const test::LogCapture log;
    game.Run("reply OnMessageVideoReward 1; wait 0.1");
    EXPECT_THAT(log.lines,
                testing::Contains(testing::HasSubstr("ForMoreArrow was watched after its screen had gone: "
                                                     "its reward is dropped")));
    EXPECT_EQ(game.Run("get videoCount")["value"].AsInt(), 0);
}

TEST_F(TrainHud, APassShowsWhatItPaid) {
    Play(1);
    const int gold = GameDataManager::gold;
    game.Run("finish; until btnNext");
    EXPECT_EQ(TextOf("imgAwardGold"), ToText(GameDataManager::gold - gold));
    // Compared with the whole total rather than a difference, which works because the game starts
    // with no experience.
    EXPECT_EQ(TextOf("imgAwardExp"), ToText(GameDataManager::exp));
    EXPECT_EQ(TextOf("txtScoreDesc/txtScore"), "30");
}

TEST_F(TrainHud, RestartLeadsToAFailureThatPaidNothing) {
    // An award left over from before must be neither shown nor paid.
    GameLevTargetManager::expAward = 300;
    Play(1);
    game.Run("tap btnPauseGame; until btnRestart; tap btnRestart; until btnRetry; expect imgAwardExp 0");
    EXPECT_EQ(GameDataManager::exp, 0);
}

TEST_F(TrainHud, ABowThatIsTooWeakIsPointedOutOnce) {
    Play(1);
    const Ref<Object> badge = ChildOf(hud, "btmPower");
    const float restY = badge->LocalPosition().y;
    // Both distances are too far for the bow, yet the badge moves by 200 once, not 400. The text
    // follows the last one: 10 + 40 * 4 = 170.
    for (const float distance : {40, 50}) hud->ResetDistanceShow(distance);
    EXPECT_EQ(TextOf("txtDistanceData"), "170m");
    EXPECT_EQ(TextOf("txtRequire"),
              fmt::format("required:{:.0f}%", EquipDataManager::GetPowerLimit(50) * 100));
    EXPECT_FLOAT_EQ(badge->LocalPosition().y, restY - 200);
    game.Wait(6);
    EXPECT_FLOAT_EQ(badge->LocalPosition().y, restY);

    hud->ResetDistanceShow(10);
    EXPECT_FALSE(badge->IsActive());
}

TEST_F(TrainHud, ATrialCountsDownAndSlidesAway) {
    ASSERT_TRUE(EquipDataManager::GetRecommendEquip(EquipType::bow));
    CDManager::BeginTryEquip(EquipType::bow);
    Play(1);
    // Matches 05:59 down to 05:50, which leaves room for the time that loading takes.
    EXPECT_THAT(TextOf("palTryEquipBow"), testing::StartsWith("05:5"));
    EXPECT_FALSE(IsOnScreen("palTryEquipArrow"));

    game.Run("clock '2026-01-05 10:07:00'; wait 1.1");
    EXPECT_FALSE(IsOnScreen("palTryEquipBow"));
    EXPECT_EQ(EquipDataManager::GetRecommandStatus(EquipType::bow), EquipRecomStatus::expired);
}

TEST_F(TrainHud, AGoalThatIsLostAgainLosesItsTick) {
    Play(1);
    // Takes the place of the pause panel's own targets, so the tick can be watched without
    // pausing.
    hud->palTargetInPause =
        test::Spawn(R"(<image><box name="imgBtmTarget1"><image name="imgTargetPass"/></box></image>)")
            ->Get<Image>();
    const Ref<Image> tick = ChildOf<Image>(hud->palTargetInPause, "imgTargetPass");
    GameLevTargetManager::targetCount = 1;
    GameLevTargetManager::gameTargetList = {{.type = GameTargetType::JustSocre, .passData = 9}};
    // The same ring is reported twice: the first 9 meets the goal, the second loses it, and the
    // redraw must then clear the sprite it had set.
    for (const bool isMet : {true, false}) {
        GameLevTargetManager::CheckChangeTargetRecWithRing(9);
        hud->ReflushPauseBoderForPassTarget();
        EXPECT_EQ(static_cast<bool>(tick->overrideSprite), isMet);
    }
}

}  // namespace
}  // namespace game
