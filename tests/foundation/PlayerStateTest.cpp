/*
 * Drives the player's static state through its managers and checks both the values in memory and
 * the text kept in Settings. LoadGame runs before each test and rebuilds that state from whatever
 * Settings holds, so a test that wants a particular save writes its keys and calls LoadGame again.
 * Balances, levels, statistics, training, countries and events are covered, and a last test feeds
 * unusable values to a long list of keys.
 */
#include <gmock/gmock.h>

#include <climits>

#include "economy/equipment/EquipDataManager.h"
#include "engine/storage/Settings.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameEventManager.h"
#include "foundation/SceneOperator.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/mission/MissionDataManager.h"
#include "modes/prize/PrizeDataManager.h"
#include "screens/CountryManager.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using Data = GameDataManager;
using Stat = GameStasticsType;

class PlayerState : public testing::Test {
protected:
    void SetUp() override { test::LoadGame(); }

    test::LogCapture log;
};

TEST_F(PlayerState, BeginsWithTheFirstRunValues) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{Data::gold, Data::diamond, Data::ticket, Data::strenth, Data::lev, Data::exp}),
                ElementsAre(1000, 0, 3, 5, 1, 0));
    EXPECT_EQ(Settings::GetString("propCounts"), "3|3|3");
    EXPECT_EQ(Data::showUserId, "player" + ToText(Settings::GetInt("ClassicUsrId")));
    EXPECT_TRUE(Data::isNeedRefreshData);
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(PlayerState, SurvivesARestart) {
    const test::TempFolder save;
    // Opening the store comes before LoadGame, so that the changes below land in this folder and
    // can be read back later.
    ASSERT_TRUE(Settings::Open(save.Path()));
    test::LoadGame();
    const int userId = Data::userId;
    // Types and amounts pair up by position, and strength has no amount here. Gold rises by 50 and
    // diamonds by 7, strength stays at 5, and the 9 for prop leaves propCounts alone: the 5 found
    // later is 3 plus the 2 of ChangeProp.
    Data::ReceiveAwards({AwardType::gold, AwardType::prop, AwardType::diamond, AwardType::strength},
                        {50, 9, 7});
    Data::ChangeTicket(-1);
    Data::ChangeExp(800);
    Data::ChangeProp(GamePropType::nowind, 2);
    Data::SetTrainStar(1, 2);
    Data::SetTrainHisRcd(12, 44);
    Data::SetUnlockTrainLev(13);
    Data::SetWinSteak(4);
    Data::FinishRushGuid();
    CountryManager::SetPlayerCountry(105);
    Settings::Close();

    test::LoadGame();  // Forgets it all, as a new process would have.
    // With the store closed the gold is back at its first-run value, which proves that the numbers
    // checked below come from the folder and not from statics left in memory.
    ASSERT_EQ(Data::gold, 1000);
    ASSERT_TRUE(Settings::Open(save.Path()));
    test::LoadGame();
    EXPECT_THAT((std::array{Data::gold, Data::diamond, Data::ticket, Data::strenth, Data::lev, Data::exp}),
                ElementsAre(1050, 7, 2, 5, 3, 800));
    EXPECT_THAT(Data::propCounts, ElementsAre(3, 5, 3));
    EXPECT_EQ(Data::userId, userId);
    EXPECT_EQ(Data::GetTrainStar(1), 2);
    EXPECT_EQ(Data::GetTrainHisRcd(12), 44);
    // Levels count from 1 but their keys count from 0 and begin with a space: level 1 is stored
    // under " TrainStar0" and level 12 under " TrainHistRec11". Changing either detail would
    // orphan existing saves.
    EXPECT_EQ(Settings::GetInt(" TrainStar0"), 2);
    EXPECT_EQ(Settings::GetInt(" TrainHistRec11"), 44);
    EXPECT_EQ(Data::unlockTrainLevel, 13);
    EXPECT_EQ(Data::bestWinSteakCount, 4);
    EXPECT_TRUE(Data::isGuidRush);
    EXPECT_EQ(CountryManager::GetCountryPath(CountryManager::selectIndex), "IL");
}

TEST_F(PlayerState, BalancesNeitherGoNegativeNorWrap) {
    // A debit larger than the balance is refused and changes nothing, so the exact debit of 1000
    // that follows still succeeds and leaves 0.
    EXPECT_FALSE(Data::ChangeGold(-1001));
    EXPECT_TRUE(Data::ChangeGold(-1000));
    Data::ChangeGold(10);
    Data::ChangeDiamond(10);
    // winGold counts gold gained: neither the 1000 spent nor the 10 diamonds show in it.
    EXPECT_EQ(Data::winGold, 10);

    // Gold stands at 10 here, so a plain sum would overflow. The balance stops at INT_MAX and the
    // call still reports success.
    EXPECT_TRUE(Data::ChangeGold(INT_MAX));
    Data::ChangeExp(INT_MAX);
    Data::ChangeExp(1);
    EXPECT_THAT((std::array{Data::gold, Data::winGold, Data::exp, Data::lev}),
                ElementsAre(INT_MAX, INT_MAX, INT_MAX, 999));
    // Level 999 is the highest; there the bar reads full.
    EXPECT_EQ(Data::CalPrecentGrade(), 1);
}

TEST_F(PlayerState, LevelsRiseAtTheirThresholds) {
    const struct {
        int exp, level;
        float bar;
    } steps[] = {{299, 1, 0}, {300, 2, 0}, {550, 2, 0.5f}, {1499, 3, 699 / 700.0f}, {2400, 5, 0}};
    for (const auto& step : steps) {
        // ChangeExp takes a difference, so the current total is subtracted to land exactly on the
        // step.
        Data::ChangeExp(step.exp - Data::exp);
        EXPECT_EQ(Data::lev, step.level) << step.exp;
        EXPECT_FLOAT_EQ(Data::CalPrecentGrade(), step.bar) << step.exp;
    }
}

TEST_F(PlayerState, TheFirstLevelWithAnOfferWaitsToBeShown) {
    // Stands in for a screen: CheckHasEvent calls it back while the event is pending, and it has
    // to read the data before OverEvent closes the event.
    struct Subscriber : GameEventSubscriber {
        void DealWithEventWhenCheck() override {
            shown = GameEventManager::GetEventCondData(GameEventType::levup);
            GameEventManager::OverEvent(GameEventType::levup);
        }
        std::optional<int> shown;
    };
    std::vector<int> levelsWithOffer;
    while (Data::lev < 30) {
        Data::ChangeExp(Data::GetLevNeedExp(Data::lev + 1));
        if (EquipDataManager::GetEquipLevPushData(Data::lev)) levelsWithOffer.push_back(Data::lev);
    }
    // At least two offers are needed; with one alone, the check below could not tell the first
    // level kept from the latest one.
    ASSERT_GE(levelsWithOffer.size(), 2);

    const auto subscriber = Object::Create("screen")->Add<Subscriber>();
    // Asking without a subscriber returns false and leaves the event pending, so the next call can
    // still deliver it. The last call finds nothing, because the subscriber has ended the event.
    EXPECT_FALSE(GameEventManager::CheckHasEvent(GameEventType::levup, nullptr));
    EXPECT_TRUE(GameEventManager::CheckHasEvent(GameEventType::levup, subscriber));
    EXPECT_EQ(subscriber->shown, levelsWithOffer.front());
    EXPECT_FALSE(GameEventManager::CheckHasEvent(GameEventType::levup, subscriber));
}

TEST_F(PlayerState, PropsOutsideTheStoredListReadZero) {
    // The stored list has one entry instead of three. Raising roomin, the third position, fills
    // the gap with 0 and gives "2|0|1"; timestop has no place in the list, so its change is
    // refused and it keeps reading 0.
    Settings::SetString("propCounts", "2");
    test::LoadGame();
    EXPECT_EQ(Data::GetPropCount(GamePropType::roomin), 0);
    EXPECT_TRUE(Data::ChangeProp(GamePropType::roomin, 1));
    EXPECT_FALSE(Data::ChangeProp(GamePropType::timestop, 1));
    EXPECT_EQ(Data::GetPropCount(GamePropType::timestop), 0);
    // No stored count reaches 3, so this debit is refused and the list stays as it was.
    EXPECT_FALSE(Data::ChangeProp(GamePropType::bullseye, -3));
    EXPECT_EQ(Settings::GetString("propCounts"), "2|0|1");
}

TEST_F(PlayerState, StatisticsReadAsThePageShowsThem) {
    // With no games played there is nothing to divide by, and the text is still "0%".
    EXPECT_EQ(Data::GetStasticString(Stat::winPercent), "0%");
    Data::SetStaticData(Stat::classicRecord, 2);
    Data::SetStaticData(Stat::rushRecord, 1);
    Data::SetStaticData(Stat::classicWin, 1);
    Data::SetStaticData(Stat::rushsWin, 1);
    // The second value lowers the current streak to 2 but not the best of 5. For the score below
    // only the best is shown, so 60 after 80 changes nothing.
    for (int count : {5, 2}) Data::SetStaticData(Stat::winSteak, count);
    for (int score : {80, 60}) Data::SetStaticData(Stat::rushBestScore, score);
    // Far beyond the table on purpose: the text must stop at the number of levels.
    Data::SetUnlockTrainLev(5000);
    MissionDataManager::FinishOneMission(3);

    // Classic and rush are added up: 2 + 1 games and 1 + 1 wins give "2 of 3". The percentage is
    // cut, not rounded, so 2 / 3 reads 66.66 and not 66.67. A type without a text of its own gives
    // an empty string.
    const std::pair<Stat, std::string> texts[] = {
        {Stat::gamesWin, "2 of 3"},
        {Stat::winPercent, "66.66%"},
        {Stat::winSteak, "2(best 5)"},
        {Stat::classicRecord, "1 of 2"},
        {Stat::rushRecord, "1 of 1"},
        {Stat::rushBestScore, "80"},
        {Stat::trainRecord, fmt::format("{0} of {0}", Data::totalTrainLevel)},
        {Stat::missionRecord, fmt::format("1 of {}", MissionDataManager::GetMissionCount())},
        {Stat::hitEyeCounts, ""},
    };
    for (const auto& [type, text] : texts) EXPECT_EQ(Data::GetStasticString(type), text);
}

TEST_F(PlayerState, AnImplausibleJumpInWonGoldFallsBack) {
    // The leap from 300 to 750100 is still accepted when it is set. It is the next update, to
    // 750301, that puts the stored total back to 300 and keeps 750100 as the last one.
    for (int total : {100, 300, 750100}) Data::SetStaticData(Stat::classicWinGold, total);
    EXPECT_EQ(Data::classicWinGold, 750100);
    Data::SetStaticData(Stat::classicWinGold, 750301);
    EXPECT_EQ(Settings::GetInt("classicWinGold"), 300);
    EXPECT_EQ(Settings::GetInt("lastClassicWinGold"), 750100);
}

TEST_F(PlayerState, TrainingRecordsEndWithTheTable) {
    const int last = Data::totalTrainLevel;
    // Levels run from 1 to last. Level 0 would map to key -1 and level last + 1 to key last, so
    // both must be dropped without writing a key.
    for (int level : {0, 1, last, last + 1}) Data::SetTrainStar(level, 3);
    EXPECT_FALSE(Settings::Has(" TrainStar-1"));
    EXPECT_FALSE(Settings::Has(" TrainStar" + ToText(last)));
    EXPECT_EQ(Data::GetPerfectCount(), 1);
    // Having level 2 unlocked means one level passed. At the last level, which already holds stars
    // from the loop above, the count equals the table size, and an unlocked value beyond the table
    // does not raise it further.
    for (const auto& [unlocked, passed] : {std::pair{2, 1}, {last, last}, {last + 1, last}}) {
        Data::SetUnlockTrainLev(unlocked);
        EXPECT_EQ(Data::GetPassTrainingCount(), passed);
    }
    EXPECT_FALSE(Data::GetTrainLevData(0));
    EXPECT_THAT(log.errors, ElementsAre("GetTrainLevData failed, level=0"));
}

TEST_F(PlayerState, ALongerTableOpensTheLevelAfterAPassed151st) {
    std::string rows = "{}";
    // The first row is already in the string, so this makes 152 rows, one more than the unlocked
    // level 151.
    for (int level = 2; level <= 152; ++level) rows += ",{}";
    test::WriteResource("Conf/TrainLevData.json", R"({"trainLevData": [)" + rows + "]}");
    Settings::SetInt("UnlockTrainLev", 151);
    for (int stars : {0, 1}) {
        // Key 150 belongs to level 151. Without stars that level stays the furthest one open; with
        // one star, loading opens 152.
        Settings::SetInt(" TrainStar150", stars);
        Data::LoadTrainData();
        EXPECT_EQ(Data::GetUnlockTrainLev(), 151 + stars);
    }
    // The step to 152 is made in memory on loading; the stored number is not rewritten.
    EXPECT_EQ(Settings::GetInt("UnlockTrainLev"), 151);
}

TEST_F(PlayerState, TheRangeFollowsTheModeAndFallsBackToTheTrainingCentre) {
    Data::gameMode = GameMode::classicsolo;
    // Numbers 0 and 7 have no range of their own and get the training centre.
    const std::pair<int, const char*> ranges[] = {
        {0, "TrainCenterScene"}, {2, "OlympicsCenter"}, {6, "WinterparkScene"}, {7, "TrainCenterScene"}};
    for (const auto& [number, name] : ranges) {
        ClassicDataManager::GetCurClassicData()->scene = number;
        EXPECT_EQ(SceneOperator::GetGameSceneName(), name);
    }
    Data::gameMode = GameMode::mission;
    MissionDataManager::curIndex = 5;
    EXPECT_EQ(SceneOperator::GetGameSceneName(), "TrainCenterScene");
}

TEST_F(PlayerState, CountriesKeepTheirStoredPositions) {
    EXPECT_EQ(CountryManager::GetCountryCount(), 247);
    // The save holds only an index, so the order of the list must not change. Valid indices are 0
    // to 246; anything outside gives "UN" instead of reading past the list.
    for (const auto& [index, code] : {std::pair{33, "KR"}, {246, "ZW"}, {247, "UN"}, {-1, "UN"}}) {
        EXPECT_EQ(CountryManager::GetCountryPath(index), code);
    }
}

TEST_F(PlayerState, RubbishInTheSaveLeavesAPlayableGame) {
    const auto keys = Words(
        "GameDataVersion GameGold GameDiamond GameExp GameLev GameStrenth GameTicket propCounts ClassicUsrId "
        "signCount videoCount winGold classicWinCount rushWinCount classicPlayCount rushPlayCount "
        "classicWinGold "
        "lastClassicWinGold UnlockTrainLev AdvGoldCD StrenthRstStrtTm StrenthRstLastTm bowTryStartTime "
        "lastPrizeFreeTime playPrizeCount lastPrizeRefreshDay lastChallengeRefreshTime isChallengeInCD "
        "countyId "
        "MissionPool mapsetMission skipMissionCount mapsetCourse DrawPrizeCount winPrizeCount "
        "ChallengeBestRings "
        "LastClassicGameLev LastRushGameLev");
    // The values cover both ends of int, a float too large for an int, empty and non-numeric text,
    // lists with out-of-range entries, text with line breaks, and the earliest and latest dates.
    // Each is written to all the keys at once, whatever type a key normally holds.
    const Settings::Value rubbish[] = {INT_MIN,
                                       INT_MAX,
                                       -1,
                                       0,
                                       1e30f,
                                       "",
                                       "x",
                                       "-5|99999|0|0|1|2|3|4|5|6",
                                       "a\nb\nc\nd",
                                       "0001-01-01 00:00:00",
                                       "9999-12-31 23:59:59"};
    for (const Settings::Value& value : rubbish) {
        for (std::string_view key : keys) Settings::Set(key, value);
        test::LoadGame();

        // One point of strength is added first, so that there is one to spend even where the save
        // left none. ChangeGold must also succeed on a full balance, where the sum is capped.
        EXPECT_TRUE(Data::ChangeGold(1) && Data::ChangeStrenth(1) && CDManager::CastOneStrenth());
        Data::ChangeExp(400);
        EXPECT_THAT(Data::lev, testing::AllOf(testing::Ge(1), testing::Le(999)));
        EXPECT_GE(Data::GetPassTrainingCount(), 0);
        EXPECT_THAT(Data::GetStasticString(Stat::winPercent), testing::EndsWith("%"));
        EXPECT_THAT(CDManager::GetChanllengeCdTime(), testing::MatchesRegex("[0-9]+:[0-9][0-9]"));
        for (GameMode mode : {GameMode::mission, GameMode::drawPrize}) {
            Data::gameMode = mode;
            // The prize data is reset before the level is asked for, in both modes, so that each
            // lookup begins from a freshly built round.
            PrizeDataManager::ResetPrizeGameData();
            EXPECT_TRUE(Data::GetGameLevData());
        }
    }
    EXPECT_THAT(log.errors, ElementsAre());
}

}  // namespace
}  // namespace game
