/*
 * Checks the countdowns of CDManager: strength refills, free draws, the mission cool-down,
 * equipment trials, offers and online counts. Tests do not wait in real time; they set the wall
 * clock or run frames of a given length. Loading the game again plays a restart, which must pick
 * up what Settings holds, so a test leaves or writes its state there, moves the clock and then
 * loads.
 */
#include <gmock/gmock.h>

#include "economy/equipment/EquipDataManager.h"
#include "engine/storage/Settings.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/Stamp.h"
#include "modes/rush/RushDataManager.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

class Timers : public testing::Test {
protected:
    // The clock is set before the load, because loading compares stored stamps with the present
    // time. It is ten minutes to the new year, so a longer wait crosses midnight.
    void SetUp() override {
        SetClock("2026-12-31 23:50:00");
        test::LoadGame();
    }

    static void SetClock(const char* stamp) { WallClock::Set(*WallClock::Parse(stamp)); }
    static void Pass(int seconds) { WallClock::Set(WallClock::Now() + std::chrono::seconds(seconds)); }

    test::LogCapture log;
};

// A point takes 1800 seconds, counting those carried over, and the refill stops at 5. With 4
// points, 600 carried and 1500 away, 2100 seconds give one point and leave 300. Two points and
// 7200 seconds would make 6, so it is 5. A wait too short for a point keeps the old stamp, a stock
// of 7 is not cut down, and a clock set back takes no point away.
TEST_F(Timers, StrengthRefillsWhileTheGameIsClosed) {
    const struct {
        int strength;
        float carried;
        int away, newStrength;
        float newCarried;
        bool isRestamped;
    } cases[] = {
        {2, 0, 7200, 5, 0, true},   {4, 600, 1500, 5, 300, true}, {4, 0, 600, 4, 600, false},
        {0, 0, 3700, 2, 100, true}, {7, 0, 7200, 7, 0, false},    {1, 0, -7200, 1, -7200, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.strength << " after " << row.away);
        const std::string left = Stamp::Now();
        Settings::SetInt("GameStrenth", row.strength);
        Settings::SetString("StrenthRstStrtTm", left);
        Settings::SetFloat("StrenthRstLastTm", row.carried);
        Pass(row.away);
        test::LoadGame();
        EXPECT_EQ(Settings::GetInt("GameStrenth"), row.newStrength);
        EXPECT_EQ(Settings::GetFloat("StrenthRstLastTm"), row.newCarried);
        EXPECT_EQ(Settings::GetString("StrenthRstStrtTm"), row.isRestamped ? Stamp::Now() : left);
    }
}

TEST_F(Timers, TheRefillStartsWithTheFifthPointAndGrantsOneAtATime) {
    ASSERT_TRUE(CDManager::CastOneStrenth());
    Pass(1000);
    // Later casts must not restart the count: 1000 seconds after the first, 800 of the 1800 are
    // left. The 10000 seconds in all would cover five points, yet one check grants one and the
    // next grants none.
    while (CDManager::CastOneStrenth()) {
    }
    EXPECT_EQ(CDManager::CalStrengthSurplusTime(), 800);
    EXPECT_FALSE(CDManager::CheckRestoreStrength());
    Pass(9000);
    EXPECT_TRUE(CDManager::CheckRestoreStrength());
    EXPECT_FALSE(CDManager::CheckRestoreStrength());
    EXPECT_EQ(GameDataManager::strenth, 1);
}

TEST_F(Timers, StrengthSpentWithoutAStampStillRefills) {
    GameDataManager::ChangeStrenth(-2);
    EXPECT_FALSE(CDManager::CheckRestoreStrength());
    Pass(1800);
    EXPECT_TRUE(CDManager::CheckRestoreStrength());

    Settings::SetString("StrenthRstStrtTm", "last Tuesday");
    test::LoadGame();
    EXPECT_EQ(GameDataManager::strenth, 4);
    EXPECT_EQ(Settings::GetString("StrenthRstStrtTm"), Stamp::Now());
}

TEST_F(Timers, FreeDrawsArePacedAndReturnAtTheFirstStartOfANewDay) {
    SetClock("2026-12-31 10:00:00");
    // A draw is still refused at 300 seconds and free at 301. The five rounds end well before
    // midnight, and the fifth uses up the day.
    for (int draw = 0; draw < 5; ++draw) {
        ASSERT_TRUE(CDManager::CanPrizeFree());
        CDManager::SetPrizeCD();
        EXPECT_EQ(CDManager::GetPrizeCdTime(), "00:05:00");
        Pass(300);
        EXPECT_FALSE(CDManager::CanPrizeFree());
        Pass(1);
    }
    // This load still belongs to the old day. Midnight passing in a running game gives no new
    // draws; the load after it gives back all five.
    SetClock("2026-12-31 23:59:59");
    test::LoadGame();
    Pass(1);
    EXPECT_FALSE(CDManager::CanPrizeFree());
    test::LoadGame();
    EXPECT_TRUE(CDManager::CanPrizeFree());
    EXPECT_EQ(CDManager::GetFreeCount(), 5);
    EXPECT_FALSE(CDManager::IsDayRefresh("2028-01-01 00:00:00"));
}

TEST_F(Timers, CoolDownsAndTrialsRunOnAcrossARestartAndTheNewYear) {
    SetClock("2026-12-31 23:59:00");
    CDManager::SetAdvGoldCD();
    CDManager::SetChallengeCd();
    CDManager::BeginTryEquip(EquipType::arrow);
    EXPECT_TRUE(CDManager::IsNeedRefreshEquipTryTime(EquipType::arrow));
    // After 298 seconds the mission's 1800 have 1502 left, which reads 25:02, and the trial's 360
    // have 62. The AdvGold cool-down lasts 300, so 2.1 seconds of frames bring it past its end.
    Pass(298);
    test::LoadGame();
    EXPECT_EQ(CDManager::GetChanllengeCdTime(), "25:02");
    EXPECT_EQ(CDManager::CalEquipTrySurplusTime(EquipType::arrow), 62);
    EXPECT_TRUE(CDManager::IsEquipTryExpire(EquipType::bow));
    EXPECT_TRUE(CDManager::CheckCDForAdvGold());
    test::RunSeconds(2.1f);
    EXPECT_FALSE(CDManager::CheckCDForAdvGold());

    SetClock("2027-01-01 00:28:59");
    EXPECT_TRUE(CDManager::IsEquipTryExpire(EquipType::arrow));
    EXPECT_TRUE(CDManager::CheckChallengeInCD());
    Pass(1);
    EXPECT_FALSE(CDManager::CheckChallengeInCD());
    // The default of 1 makes a setting that was never written fail here.
    EXPECT_EQ(Settings::GetInt("isChallengeInCD", 1), 0);
}

TEST_F(Timers, CountDownsTickAsSoonAsTheirSecondIsOver) {
    SetClock("2026-12-31 10:00:00");
    CDManager::SetPrizeCD();
    CDManager::SetChallengeCd();
    CDManager::BeginTryEquip(EquipType::bow);
    ASSERT_TRUE(CDManager::CastOneStrenth());
    // Half a second leaves the stamp on the same second, yet the countdowns must already have
    // moved: 299.5 seconds read 00:04:59 and 1799.5 read 29:59, cut and not rounded.
    test::RunSeconds(0.5f);
    EXPECT_EQ(CDManager::GetPrizeCdTime(), "00:04:59");
    EXPECT_EQ(CDManager::GetChanllengeCdTime(), "29:59");
    EXPECT_NEAR(CDManager::CalEquipTrySurplusTime(EquipType::bow), 359.5f, 0.02f);
    EXPECT_NEAR(CDManager::CalStrengthSurplusTime(), 1799.5f, 0.02f);
    EXPECT_EQ(Stamp::Now(), "2026-12-31 10:00:00");
}

TEST_F(Timers, AMissionCoolDownWithoutAReadableStampIsOver) {
    CDManager::SetChallengeCd();
    Settings::SetString("lastChallengeRefreshTime", "soon");
    test::LoadGame();
    EXPECT_FALSE(CDManager::CheckChallengeInCD());
}

TEST_F(Timers, OffersAndResultsKeepTheirDistance) {
    CDManager::RefreshPushGift();
    CDManager::SetLastSumbitScoreTime();
    EXPECT_TRUE(CDManager::CanPushEquip());
    Pass(29);
    EXPECT_FALSE(CDManager::CanSumbitScore());
    Pass(1);
    EXPECT_TRUE(CDManager::CanSumbitScore());
    Pass(269);
    EXPECT_FALSE(CDManager::CanPushGift());
    Pass(1);
    EXPECT_TRUE(CDManager::CanPushGift());
}

TEST_F(Timers, OnlineCountsAreDrawnEveryThreeMinutes) {
    test::RunFrames();
    EXPECT_TRUE(CDManager::CheckRefreshOnlineCount());
    // 1790 frames of 0.1 seconds are 179 seconds, just short of three minutes; 20 more make 181.
    test::RunFrames(1790, 0.1f);
    EXPECT_FALSE(CDManager::CheckRefreshOnlineCount());
    test::RunFrames(20, 0.1f);
    EXPECT_TRUE(CDManager::CheckRefreshOnlineCount());

    int total = 0;
    for (const RushData& arena : RushDataManager::GetRushDatas()) {
        const int count = CDManager::GetOnlineCount(GameMode::rush, arena.id - 1);
        EXPECT_TRUE(count >= arena.minOnline && count < arena.maxOnline);
        total += count;
    }
    EXPECT_EQ(CDManager::GetTotalOnlineCount(GameMode::rush), total);
    EXPECT_EQ(CDManager::GetTotalOnlineCount(GameMode::train), 0);
}

TEST(CountDowns, AreCutAndPadded) {
    EXPECT_EQ(CDManager::TransToDataTime(3725.5f), "01:02:05");
    EXPECT_EQ(CDManager::TransToMSDataTime(6000), "100:00");
    EXPECT_EQ(CDManager::TransToMSDataTime(-3), "00:00");
}

}  // namespace
}  // namespace game
