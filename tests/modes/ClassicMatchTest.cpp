/*
 * Plays classic matches through the driver and the bot, and checks the screen, the match's data
 * and what is stored afterwards. A test calls Begin, which settles who opens, then alternates
 * between waiting for a shoot status and shooting, often until the menus return. The control's
 * bridle is the target of whoever's turn it is and otherBridle the waiting one, so the two change
 * places with each turn. Scores are asked for with true for the player and false for the rival.
 */
#include <gtest/gtest.h>

#include <set>

#include "Aims.h"
#include "driver/Bot.h"
#include "driver/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "hud/ClassicUiManager.h"
#include "hud/MatchPlayers.h"
#include "modes/classic/ClassicControl.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "screens/UIBaseManager.h"
#include "shooting/CameraManager.h"
#include "shooting/ShooterManager.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using Match = ClassicDataManager;
using enum ShootStatus;
using test::IsOnScreen;
using test::TextOf;

class ClassicMatch : public testing::Test {
protected:
    // The values are the player's place in the order of shooting. The screen's first panel belongs
    // to whoever opens, so the player's name and score are in btmPlayer1 or btmPlayer2
    // accordingly.
    enum Opener { player = 1, rival };

    explicit ClassicMatch(test::DriverOptions options = {}) : driver(std::move(options)) {}

    void SetUp() override {
        // Marks the tutorial as passed, before the game's data is loaded.
        driver.Run("set isPassCourse 1");
        test::LoadGame();
    }
    // The errors must match the list exactly: one that was not announced fails the test, and so
    // does an announced one that never came.
    void TearDown() override { EXPECT_EQ(driver.Errors(), expectedErrors); }

    void Begin(Opener opener, int arena = 1) {
        // Has to be in the arena's data before the match is entered, since it decides whose turn
        // comes first.
        Match::GetClassicData(arena)->self = opener;
        test::EnterGame(driver, GameMode::classicsolo, arena);
    }

    /// From now on the rival shoots with this precision, but for its slips.
    void SetRival(float precision) {
        // With both ends of the range equal, no spread is left. Arenas count from 1 and the table
        // from 0, so this works on the arena in play and is called after Begin.
        for (GameAiMatch& level : model.aiMatchDatas.at(Match::curLevel - 1).matchData)
            level.minScore = level.maxScore = precision;
    }

    static ClassicControl& Control() { return *test::CurrentGame().As<ClassicControl>(); }
    void WaitFor(ShootStatus status) {
        driver.WaitFor([&] { return Control().getShootStatus() == status; }, "a status", 60);
    }
    void WaitForMenus() {
        driver.WaitFor([] { return !test::CurrentGame(); }, "the menus", 60);
    }
    static bool IsShown(std::string_view path) { return bool(test::TryFind(path)); }
    // Takes the events as it reads them, so each call hears only what came since the last one.
    // Tests take them once beforehand to drop older sounds.
    bool Heard(std::string_view cue) { return driver.TakeEvents().Dump().find(cue) != std::string::npos; }

    /// With the rival opening: answers each of its arrows with one of the same points.
    void DrawThreeSets() {
        // Six arrows are three sets of two.
        for (int arrow = 0; arrow < 6; ++arrow) {
            WaitFor(idle);
            // The rival is one arrow ahead here, so the difference is what that arrow scored: at
            // 16 to 9 the player aims at ring 7. After a miss the aim is ring 0, half a ring
            // outside the outermost.
            bot.Shoot(InRing(Match::GetScore(false) - Match::GetScore(true)));
        }
    }

    // Declared before the bot, which is built on it.
    test::Driver driver;
    test::Bot bot{driver};
    ClassicDentargMatch& model = ClassicDentargMatch::GetInstance();
    std::vector<std::string> expectedErrors;
};

TEST_F(ClassicMatch, TwoSetsWinTheMatchAndThePot) {
    const int gold = GameDataManager::gold, diamonds = GameDataManager::diamond;
    Begin(player, 3);
    SetRival(7.5f);
    EXPECT_EQ(TextOf("btmPlayer1/txtgName"), GameDataManager::showUserId);
    EXPECT_EQ(TextOf("palTurn1/txtName"), "Your turn");
    EXPECT_EQ(TextOf("txtDistanceData"), "50m");

    // Without an aim the bot shoots at the centre.
    EXPECT_EQ(bot.Shoot(), 10);
    EXPECT_EQ(bot.Shoot(InRing(9)), 9);
    WaitFor(judgeWhoWin);
    driver.Wait(2);
    // The set's score is 10 + 9.
    driver.Run("expect txtRound 'Set 1'; expect txtReult 'You Win'; expect txtScore1 19");
    EXPECT_TRUE(IsOnScreen("btmPlayer1/btmNormRoud/imgCup(Clone)"));
    EXPECT_TRUE(IsShown("btmPlayer2/btmNormRoud/imgFail1"));

    WaitFor(idle);
    EXPECT_EQ(TextOf("btmPlayer1/btmNormRoud/txtScore"), "0");
    // The second set is shot from further away than the first, which was at 50m.
    EXPECT_EQ(TextOf("txtDistanceData"), "58m");
    bot.Finish();
    WaitForMenus();

    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsClassicFinish");
    EXPECT_EQ(Match::gameResult, GameResult::win);
    // Two won sets settle the match, so no third is played.
    EXPECT_EQ(Match::gameRound, 2);
    // The starting arrow adds 2% of the fee, and the starting sight 2% of the experience.
    EXPECT_EQ(Settings::GetInt("GameGold"), gold + 2 * 1500 + 30);
    EXPECT_EQ(Settings::GetInt("GameDiamond"), diamonds + 2);
    // That is 500 and the sight's 2% of it, 10.
    EXPECT_EQ(Settings::GetInt("GameExp"), 510);
    EXPECT_EQ(GameDataManager::classicWinGold, 1515);
    EXPECT_EQ(GameDataManager::classicPlayCount, 1);
    EXPECT_EQ(GameDataManager::winSteakCount, 1);
    // One entry for each arena; the match was in the third.
    EXPECT_EQ(Settings::GetString("ClassicLevWinCounts"), "0|0|1|0|0|0");
    EXPECT_EQ(model.arrowCount, 4);
    // The win has just been paid, and another one straight after it would not be.
    EXPECT_FALSE(CDManager::CanSumbitScore());
}

TEST_F(ClassicMatch, ALossPaysHalfTheExperienceAndEndsTheStreak) {
    // A streak has to exist for its end to show.
    GameDataManager::SetWinSteak(4);
    const int gold = GameDataManager::gold;
    Begin(rival);
    EXPECT_EQ(TextOf("btmPlayer2/txtgName"), GameDataManager::showUserId);
    EXPECT_EQ(TextOf("palTurn1/txtName"), "Other's turn");

    EXPECT_EQ(bot.Shoot(kMiss), 0);
    // Shooting second, the player stands on the positive side of x.
    EXPECT_GT(Control().shooterManager->object().Position().x, 0);
    EXPECT_EQ(bot.Shoot(InRing(2)), 2);
    WaitFor(judgeWhoWin);
    driver.Wait(2);
    driver.Run("expect txtReult 'You Lose'; expect txtScore2 2");
    EXPECT_TRUE(IsShown("btmPlayer2/btmNormRoud/imgFail1"));
    // Shoot waits for the player's turn and returns the points, so this goes on while arrows score
    // and stops at the 0 that comes when no turn is left.
    while (bot.Shoot(InRing(1))) {
    }
    WaitForMenus();

    EXPECT_EQ(Match::gameResult, GameResult::fail);
    EXPECT_EQ(Match::gameRound, 2);
    // Passing the old amount as the default covers a match that stored no gold at all; either way
    // the loss must leave it unchanged.
    EXPECT_EQ(Settings::GetInt("GameGold", gold), gold);
    // That is 200 and the sight's 2% of it, 4.
    EXPECT_EQ(Settings::GetInt("GameExp"), 204);
    EXPECT_EQ(GameDataManager::winSteakCount, 0);
    // A loss is kept as a negative streak, here in the first arena's entry.
    EXPECT_EQ(Settings::GetString("ClassicLevwinStreaks"), "-1|0|0|0|0|0");
}

TEST_F(ClassicMatch, LevelSetsLeadToShootOffsUntilOneIsWon) {
    Begin(rival);
    DrawThreeSets();
    WaitFor(judgeWhoWin);
    driver.Wait(2.2f);
    EXPECT_EQ(TextOf("txtReult"), "You Draw");
    EXPECT_TRUE(IsShown("imgCup(Clone)#5"));
    WaitFor(overTimePrepaer);
    driver.Until("imgCutDown");
    EXPECT_FALSE(IsShown("imgCup(Clone)"));
    driver.Run("wait 4; back");
    EXPECT_TRUE(IsShown("panelMask")) << "the countdown has taken the pause panel's backdrop";
    driver.Back();

    // Neither hits a target of their own. The player's arrow in the middle of the rival's does not count.
    SetRival(-8);
    WaitFor(idle);
    driver.TakeEvents();
    // Aims count from the centre of the player's own target, so the way from there to the rival's
    // target is the aim that hits the latter.
    const Vec2 toRivalsFace(Control().otherBridle->Position() - Control().bridle->Position());
    EXPECT_EQ(bot.Shoot(toRivalsFace), 0);
    EXPECT_TRUE(Control().shooterManager->arrow->IsWithin(*Control().otherBridle));
    EXPECT_TRUE(Heard("heartbeat"));
    EXPECT_EQ(TextOf("btmPlayer2/btmExtral/txtDist"), "-");

    SetRival(9);
    WaitFor(otherAim);
    // Heard last emptied the events during the player's turn, so this covers only the time from
    // then to the rival's aim.
    EXPECT_FALSE(Heard("heartbeat"));
    bot.Shoot(InRing(10));
    WaitFor(judgeWhoWin);
    driver.Run("until txtDist2; expect txtRound 'Over Time'; expect txtReult 'You Win'");
    // The middle of ring 10 is half a ring's width from the centre, not on it, hence a distance
    // above zero. The player shoots second and so has the second text.
    EXPECT_NEAR(*ParseFloat(TextOf("txtDist2")), 3, 1);
    WaitForMenus();
    EXPECT_EQ(Match::gameResult, GameResult::win);
}

// The bar changes colour as the time runs: it is in its second colour after 8 seconds and in its
// third, with the fade, after 12. The shot is lost at 15.
TEST_F(ClassicMatch, FifteenSecondsOfAimingForfeitTheShot) {
    Begin(player);
    WaitFor(idle);
    const auto barColor = [] { return test::Find("sldAimTime/Fill Area/Fill")->Get<Image>()->color; };
    bot.Draw();
    EXPECT_EQ(barColor(), Color::Bytes(37, 224, 237));
    driver.Wait(8);
    EXPECT_EQ(barColor(), Color::Bytes(233, 204, 0));
    EXPECT_FALSE(IsShown("imgTimeOutFade"));
    driver.Wait(4);
    EXPECT_EQ(barColor(), Color::Bytes(235, 47, 10));
    EXPECT_TRUE(IsShown("imgTimeOutFade"));

    WaitFor(aimTimeOut);
    // Letting go after the time is up must not loose an arrow; the turn passes to the rival with a
    // miss.
    driver.Up();
    EXPECT_EQ(TextOf("imgPoint(Clone)"), "MISS");
    EXPECT_FALSE(IsShown("sldAimTime") || IsShown("imgTimeOutFade"));
    WaitFor(otherAim);
    // The forfeited draw must not leave its zoom behind for the rival's turn.
    EXPECT_EQ(Control().cameraManager->shootCamera->fov, GameConfig::viewOfShootCamare);

    EXPECT_EQ(bot.Shoot(), 10);
    EXPECT_EQ(Match::GetScore(true), 10);
    EXPECT_EQ(Match::arrowCount, 1);
    EXPECT_EQ(model.arrowCount, 2);
}

TEST_F(ClassicMatch, AForfeitInTheShootOffLosesItAndStillsTheHeartbeat) {
    Begin(rival);
    DrawThreeSets();
    // The bow is not drawn here, unlike in the test above: the time runs out on an archer who does
    // nothing, too.
    WaitFor(aimTimeOut);
    // Drops the heartbeat that belonged to the turn, so that the check below hears only what
    // follows the forfeit.
    driver.TakeEvents();
    WaitFor(judgeWhoWin);
    EXPECT_FALSE(Heard("heartbeat"));
    driver.Run("until txtDist2; expect txtDist2 -; expect txtReult 'You Lose'");
}

// The player misses throughout, so the rival takes both sets with its four arrows, and the match
// is over before the next arena begins.
TEST_F(ClassicMatch, TheRivalsArrowsLandWhereTheyScore) {
    for (const int arena : {1, 6}) {
        Begin(rival, arena);
        for (int arrow = 0; arrow < 4; ++arrow) {
            // The score is read while the arrow is still in flight, so that the difference further
            // down is this arrow's points alone.
            WaitFor(otherShooting);
            const int before = Match::GetScore(false);
            WaitFor(otherShowResult);
            const Vec3 tip = Control().shooterManager->arrow->Position();
            const float rings =
                glm::length(Vec2(tip - Control().bridle->Position())) / GameConfig::radiusPerRing;
            EXPECT_LT(glm::length(Vec2(tip - Control().otherHitPos)), 0.003f);
            // Cutting off the fraction gives the ring: an arrow 2.3 ring widths from the centre
            // makes 8.7 and scores 8, and one within the first width scores 10.
            EXPECT_EQ(Match::GetScore(false) - before, static_cast<int>(11 - rings));
            EXPECT_EQ(TextOf("btmPlayer1/btmNormRoud/txtScore"), ToText(Match::GetScore(false)));
            bot.Shoot(kMiss);
        }
        WaitForMenus();
    }
}

TEST_F(ClassicMatch, ARivalWithoutHopeGivesUpAndShootsAtThePlayersTarget) {
    Begin(player);
    // Set once the match has begun, so that it replaces whatever behaviour the rival started with.
    model.behavio = AiBehavior::loseGiveUp;
    bot.Shoot();
    WaitFor(otherShowResult);
    const int points = Match::GetScore(false);
    EXPECT_GT(points, 0);

    // This brings the player to 20. A rival on 9, say, could reach 19 at best, so its second arrow
    // goes into the other target and adds nothing.
    bot.Shoot();
    WaitFor(otherShowResult);
    EXPECT_TRUE(Control().shooterManager->arrow->IsWithin(*Control().otherBridle));
    EXPECT_EQ(Match::GetScore(false), points);
    EXPECT_EQ(Match::GetScore(true), 20);
}

TEST_F(ClassicMatch, AShowOffWastesItsFirstArrowOnly) {
    Begin(rival);
    model.behavio = AiBehavior::winWithProvocation;
    WaitFor(otherShowResult);
    // In the rival's turn the waiting target is the player's, so this arrow was thrown away.
    EXPECT_TRUE(Control().shooterManager->arrow->IsWithin(*Control().otherBridle));
    bot.Shoot();
    WaitFor(otherShowResult);
    EXPECT_TRUE(Control().shooterManager->arrow->IsWithin(*Control().bridle));
}

TEST_F(ClassicMatch, AShowOffWhoNeedsALeadWaitsForTheSecondSet) {
    Begin(rival);
    model.behavio = AiBehavior::winWithProvocationAhead;
    // The player misses every time, so the first set's two arrows put the rival ahead. It then
    // wastes the third, the first of the second set, and shoots the fourth properly.
    for (const bool isWasted : {false, false, true, false}) {
        WaitFor(otherShowResult);
        EXPECT_EQ(Control().shooterManager->arrow->IsWithin(*Control().otherBridle), isWasted);
        bot.Shoot(kMiss);
    }
}

// The player's first arrow goes into the rival's target. If the player opened, the rival has no
// lead yet and must not answer. If the rival opened, its first arrow may have put it ahead, and it
// answers in some matches but not in all, hence the dozen.
TEST_F(ClassicMatch, OnlyALeadingRivalAnswersAnArrowInItsTarget) {
    constexpr int kMatches = 12;
    const auto countAnswers = [&](Opener opener) {
        int answers = 0;
        for (int match = 0; match < kMatches; ++match) {
            Begin(opener);
            WaitFor(idle);
            bot.Shoot(Vec2(Control().otherBridle->Position() - Control().bridle->Position()));
            WaitFor(otherShowResult);
            // The turn has changed since the shot, and with it the targets: otherBridle was the
            // rival's then and is the player's now.
            answers += Control().shooterManager->arrow->IsWithin(*Control().otherBridle);
        }
        return answers;
    };
    EXPECT_EQ(countAnswers(player), 0);
    const int answers = countAnswers(rival);
    EXPECT_GT(answers, 0);
    EXPECT_LT(answers, kMatches);
}

TEST_F(ClassicMatch, ATouchInTheRivalsTurnOnlyBringsAHint) {
    Begin(rival);
    WaitFor(otherAim);
    // The first "back" opens the pause panel, and a touch while it is open brings no hint. The
    // second closes it, and the same touch then does.
    driver.Run("back; down 2 700; up");
    EXPECT_FALSE(IsShown("imgNotYourTurn"));
    driver.Run("back; down 2 700; up");
    driver.Wait(0.2f);
    // After 0.2 seconds the hint must have come in fully from the left edge; half a pixel is
    // allowed for rounding.
    EXPECT_GE(test::Find("imgNotYourTurn")->ScreenRect().min.x, -0.5f);
    EXPECT_EQ(Control().getShootStatus(), otherAim);
    driver.Wait(2.1f);
    EXPECT_FALSE(IsShown("imgNotYourTurn"));
}

/// Where the face of that target is on the screen.
Rect FaceOnScreen(const Object& bridle) {
    constexpr float kRadius = 0.7f;
    // Starts inside out, so that the first corner replaces both ends.
    Rect rect{Vec2(1e9f), Vec2(-1e9f)};
    // Two opposite corners are enough, and taking the minimum and maximum makes their order on the
    // screen irrelevant.
    for (const Vec3& corner : {Vec3(-kRadius, -kRadius, 0), Vec3(kRadius, kRadius, 0)}) {
        const Vec3 point = Camera::Main()->WorldToScreen(bridle.Position() + corner);
        rect.min = glm::min(rect.min, Vec2(point));
        rect.max = glm::max(rect.max, Vec2(point));
    }
    return rect;
}

TEST_F(ClassicMatch, TheWaitingTargetIsTaggedWithItsArchersNameAboveItsFace) {
    Begin(player);
    for (const bool isPlayersTurn : {true, false}) {
        WaitFor(isPlayersTurn ? idle : otherAim);
        driver.Wait(0.1f);
        SCOPED_TRACE(isPlayersTurn ? "the player's turn" : "the rival's turn");
        ASSERT_TRUE(IsOnScreen("imgTargetOwner"));
        // The waiting target belongs to whoever is not shooting, so in the player's turn the name
        // is the rival's.
        EXPECT_EQ(TextOf("imgTargetOwner/txtgName"), MatchPlayers::Name(!isPlayersTurn));
        const Rect tag = test::Find("imgTargetOwner")->ScreenRect();
        const Rect waiting = FaceOnScreen(*Control().otherBridle);
        const Rect inPlay = FaceOnScreen(*Control().bridle);
        // Screen coordinates grow upwards, so the tag's lower edge must be at or over the face's
        // upper one.
        EXPECT_GE(tag.min.y, waiting.max.y);
        EXPECT_TRUE(tag.max.x > waiting.min.x && tag.min.x < waiting.max.x) << "beside its target";
        // The tag has to clear the face in play by being above it or to one side. Below it does
        // not count.
        EXPECT_TRUE(tag.min.y >= inPlay.max.y || tag.max.x <= inPlay.min.x || tag.min.x >= inPlay.max.x)
            << "over the face in play";
        if (isPlayersTurn) bot.Shoot({0, 0});
    }
}

/// Whether the pictures differ within the rectangle, in the engine's pixels (from the bottom left).
bool DifferWithin(const Picture& one, const Picture& other, const Rect& rect) {
    // Rounds inwards and clips to the picture, so that only pixels wholly inside the rectangle are
    // compared. Both pictures must have the same size, since the first one's width finds the
    // pixels in both.
    const int left = std::max(0, int(std::ceil(rect.min.x)));
    const int right = std::min(one.width, int(std::floor(rect.max.x)));
    const int bottom = std::max(0, int(std::ceil(rect.min.y)));
    const int top = std::min(one.height, int(std::floor(rect.max.y)));
    for (int y = bottom; y < top; ++y) {
        // The picture's rows run from the top while y counts from the bottom: in one 1024 high, y
        // = 0 is row 1023.
        const size_t row = size_t(one.height - 1 - y) * one.width;
        for (int x = left; x < right; ++x) {
            const auto pixel = one.rgba.begin() + 4 * (row + x);
            // Compares red, green and blue and leaves out alpha.
            if (!std::equal(pixel, pixel + 3, other.rgba.begin() + 4 * (row + x))) return true;
        }
    }
    return false;
}

class ClassicMatchOnPhones : public ClassicMatch, public testing::WithParamInterface<Vec2> {
protected:
    // The driver takes its screen size when it is built, so the shape goes in through the
    // constructor and not through SetUp.
    ClassicMatchOnPhones() : ClassicMatch({.size = GetParam()}) {}
};

/// Both turns, and the close-ups of both hits in between: the other target is seen whole whenever the archer
/// in play aims, and its tag stays on the screen and off the wind and the distance. The wind badge, as it
/// crosses the screen, goes over the tag.
TEST_P(ClassicMatchOnPhones, TheOtherTargetAndItsTagAreSeenWholeAndCoverNothing) {
    const Rect screen{Vec2(0), GetParam()};
    // A rectangle lies within the screen if cutting it to the screen leaves its size as it was.
    const auto isWithin = [&](const Rect& rect) { return rect.Intersection(screen).Size() == rect.Size(); };
    Begin(player);
    int tagged = 0;
    int crossed = 0;
    std::vector<std::string> faults;
    // Where the tag meets the badge's words, they are drawn as they would be without the tag.
    const auto readCrossing = [&](const Rect& tag) {
        for (const char* words : {"imgBtmWind/text", "imgBtmWind/txtWindForce"}) {
            const Rect overlap = tag.Intersection(test::Find(words)->ScreenRect());
            if (overlap.IsEmpty()) continue;
            ++crossed;
            Object& owner = *test::Find("imgTargetOwner");
            // Takes the picture twice, with the tag and without it, before the match goes on. Any
            // difference where the two overlap means that the tag lies over the words.
            const Picture withTag = driver.Capture();
            owner.SetActive(false);
            const Picture withoutTag = driver.Capture();
            owner.SetActive(true);
            if (DifferWithin(withTag, withoutTag, overlap))
                faults.push_back(std::string("the tag covers ") + words);
        }
    };
    const auto look = [&] {
        if (!IsOnScreen("imgTargetOwner")) return;
        ++tagged;
        const Rect tag = test::Find("imgTargetOwner")->ScreenRect();
        if (!isWithin(tag)) faults.push_back("the tag leaves the screen");
        // The wind badge crosses the screen when the wind changes; it is the row's once it rests.
        const Ref<Object> wind = test::TryFind("imgBtmWind");
        const bool isWindAtRest =
            wind && glm::distance(wind->Position(), test::Find("OffsetWindEnd")->Position()) < 1;
        for (const char* data : {"imgBtmWind", "btmDistance", "btnPauseGame"}) {
            // A badge still on its way may meet the tag; that case is left to readCrossing, which
            // compares the pictures.
            if (data == std::string_view("imgBtmWind") && !isWindAtRest) continue;
            if (IsOnScreen(data) && !tag.Intersection(test::Find(data)->ScreenRect()).IsEmpty())
                faults.push_back(std::string("the tag covers ") + data);
        }
        if (!isWindAtRest && IsOnScreen("imgBtmWind")) readCrossing(tag);
    };
    for (const ShootStatus aiming : {idle, otherAim}) {
        // The comma runs look on each poll and then tests the status, so the tag is checked
        // throughout the wait and not just at its end.
        driver.WaitFor([&] { return look(), Control().getShootStatus() == aiming; }, "a turn", 60);
        driver.Wait(0.1f);
        EXPECT_TRUE(isWithin(FaceOnScreen(*Control().otherBridle))) << "the other target, at " << int(aiming);
        if (aiming == idle) bot.Shoot({0, 0});
    }
    driver.WaitFor([&] { return look(), Control().getShootStatus() == idle; }, "the player's turn again", 60);
    // Without these two counts the test would pass even if the tag had never been seen or the
    // badge had never met it.
    EXPECT_GT(tagged, 0);
    EXPECT_GT(crossed, 0) << "the badge never crossed the tag";
    // The same fault can be noted on many polls; the set reports it once.
    EXPECT_EQ(std::set(faults.begin(), faults.end()), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ClassicMatchOnPhones,
                         testing::Values(Vec2(512, 909), Vec2(540, 1200), Vec2(768, 1024)),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", int(shape.param.x), int(shape.param.y));
                         });

TEST_F(ClassicMatch, ThePausePanelDoesNotStopTheMatchAndLeavingEndsTheStreak) {
    GameDataManager::SetWinSteak(4);
    Begin(rival);
    driver.Run("tap btnPauseGame; until btnGotoLogo");
    // The rival's shot must still come with the panel open, which shows that the match runs on
    // behind it.
    WaitFor(otherShooting);
    driver.Tap("btnGotoLogo");
    WaitForMenus();
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsClassicSelect");
    EXPECT_EQ(GameDataManager::winSteakCount, 0);
    EXPECT_EQ(GameDataManager::exp, 0);
}

TEST_F(ClassicMatch, ASettledMatchStaysSettled) {
    Begin(player);
    // Two arrows in each of two sets win the match.
    for (int arrow = 0; arrow < 4; ++arrow) bot.Shoot();
    WaitFor(finish);
    Control().FinishGame();  // By hand: the next frame would enter the menus.
    // Late hits and a second ending must not settle the match again: the streak below stays at 1,
    // and the result screen stays on top.
    Control().SelfHitCollision();
    Control().OtherHitCollision();
    Control().classicUiManager->BackUiLayer();
    WaitForMenus();
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsClassicFinish");
    EXPECT_EQ(GameDataManager::winSteakCount, 1);
}

TEST_F(ClassicMatch, AWinRightAfterAnotherPaysNothing) {
    const int gold = GameDataManager::gold;
    Begin(player);
    for (int arrow = 0; arrow < 4; ++arrow) bot.Shoot();
    // Set after the last arrow and before the menus, so that this win comes right after a paid one
    // when it is settled.
    CDManager::SetLastSumbitScoreTime();
    expectedErrors = {"multidata is invalid"};
    driver.ExpectError(expectedErrors[0]);
    WaitForMenus();
    EXPECT_EQ(UIBaseManager::GetTopUiName(), "cvsClassicFinish");
    EXPECT_EQ(GameDataManager::gold, gold);
    EXPECT_EQ(model.winCount[0], 0);
}

TEST_F(ClassicMatch, OnlyALongLossOfTheNetworkEndsTheMatch) {
    Begin(player);
    // A loss of about 3 seconds is forgiven and its notice goes away again; the 9 seconds below
    // are too long.
    driver.Run("network off; until palNetWorkProm; wait 3; network on; wait 1");
    EXPECT_FALSE(IsShown("palNetWorkProm"));
    EXPECT_EQ(bot.Shoot(), 10);
    driver.Run("network off; wait 9");
    EXPECT_FALSE(test::CurrentGame());
    driver.Until("btnTrain");
}

TEST_F(ClassicMatch, OnlyALongAbsenceEndsTheMatch) {
    Begin(player);
    driver.Run("focus off; wait 5; focus on; wait 1; focus off; wait 15");
    // The long absence takes effect on return: while the focus is away, the match is still there.
    EXPECT_TRUE(test::CurrentGame());
    driver.Run("focus on; wait 1");
    EXPECT_FALSE(test::CurrentGame());
}

TEST_F(ClassicMatch, ARivalFoundWithoutAnEntryKeepsItsDrawnName) {
    GameSDKManager& bridge = *GameSDKManager::s_instance;
    // An opponent counts as found, but the list has no entry for one, so the drawn name has to
    // stand in.
    bridge.isGoogleLogin = bridge.isFindOpponent = true;
    bridge.selfGGPLB.name = "Robin";
    Begin(player);
    EXPECT_EQ(TextOf("btmPlayer1/txtgName"), "Robin");
    EXPECT_EQ(TextOf("btmPlayer2/txtgName"), GameDataManager::otherShowUserId);

    bridge.GGPLBList.push_back({.name = "Marian"});
    Begin(player);
    EXPECT_EQ(TextOf("btmPlayer2/txtgName"), "Marian");
}

}  // namespace
}  // namespace game
