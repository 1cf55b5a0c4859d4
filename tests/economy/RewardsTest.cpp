/*
 * Drives the daily tasks, achievements, gifts, chests and sign-in rewards through their static
 * managers and checks what they hand out and what they save. The managers keep their state in
 * static members and in Settings, so most tests set a clock or write saved text, call
 * test::LoadGame to stand for a restart, and then read the result back. Order matters throughout:
 * saved values and replaced resources go in before the load that reads them, and progress has to
 * be checked for completion before a reward can be received.
 */
#include <gmock/gmock.h>

#include "economy/EconomyTables.h"
#include "economy/rewards/AchievementDataManager.h"
#include "economy/rewards/ChestDataManager.h"
#include "economy/rewards/DailyDataManager.h"
#include "economy/rewards/GiftDataManager.h"
#include "economy/rewards/SignInDataManager.h"
#include "engine/storage/Settings.h"
#include "foundation/GameDataManager.h"
#include "support/Harness.h"
#include "support/LoadedGame.h"

namespace game {
namespace {

using Daily = DailyDataManager;
using Achievements = AchievementDataManager;
using SignIn = SignInDataManager;

// The clock is set before the load, because loading is where the daily tasks compare the current
// day with the saved one. Calling this again within a test acts as a restart at a later time, with
// the save kept.
void StartAt(std::string_view time) {
    WallClock::Set(*WallClock::Parse(time));
    test::LoadGame();
}

// Collects ids in slot order, so comparing two results detects a task that moved as well as one
// that was exchanged.
std::vector<int> TodaysTasks() {
    std::vector<int> ids;
    for (int slot = 0; slot < Daily::dailyCount; ++slot) ids.push_back(Daily::GetDailyDataInUse(slot)->id);
    return ids;
}

// Adds the task's whole goal in one step, whatever progress it already had. This only raises the
// count; the task stays unfinished until CheckComplete or CheckCompleteTask looks at it.
void ReachTarget(int slot) {
    const DailyData& task = *Daily::GetDailyDataInUse(slot);
    Daily::AddCompPercetCount(task.task, task.passdata);
}

TEST(DailyTasks, KeepTheirSlotsAndProgressUntilMidnight) {
    StartAt("2026-12-31 08:00:00");
    const std::vector<int> tasks = TodaysTasks();
    ReachTarget(2);
    Daily::CheckComplete();

    // The draw must come from the save and not be repeated at each load. Several restarts make it
    // unlikely that a fresh random draw would match by luck.
    for (int restart = 0; restart < 5; ++restart) {
        StartAt("2026-12-31 23:59:00");
        EXPECT_EQ(TodaysTasks(), tasks);
    }
    EXPECT_EQ(Daily::GetTaskStatus(2), TaskStatus::completed);
    // The finished task from slot 2 is shown first, while its slot stays the same: the order of
    // display is separate from the order of slots.
    EXPECT_EQ(Daily::GetDailyDataShow(0)->id, tasks[2]);

    // Ten seconds into the next day, which is also the next year, the tasks are drawn anew and all
    // six progress counts return to zero.
    StartAt("2027-01-01 00:00:10");
    EXPECT_NE(TodaysTasks(), tasks);
    EXPECT_EQ(Daily::GetCompleteCount(), 0);
    EXPECT_EQ(Settings::GetString("dailyCompPercent"), "0|0|0|0|0|0");
}

// Slots 0 to 4 hold ordinary tasks and slot 5 holds the completeDaily task, whose goal is five
// rewards received. The test separates three stages: progress reached, task completed, reward
// received.
TEST(DailyTasks, TheLastOneNeedsFiveReceiptsNotFiveCompletions) {
    test::LoadGame();
    for (int slot = 0; slot < 5; ++slot) ReachTarget(slot);
    EXPECT_EQ(Daily::GetCanReceiveCount(), 0) << "progress alone completes nothing";
    Daily::CheckComplete();
    EXPECT_EQ(Daily::GetCanReceiveCount(), 5);

    for (int i = 0; i < 5; ++i) {
        // Asked before each receipt, with 0 to 4 rewards received so far, so the answer has to be
        // no all five times.
        EXPECT_FALSE(Daily::CheckCompleteTask(TaskType::completeDaily));
        // ReceiveTask takes a position in the displayed list, not a slot. Sorting again before
        // each call brings a task that still has a reward to position 0; without it the next call
        // could meet one already received.
        Daily::ResetDailyShowOrder();
        Daily::ReceiveTask(0);  // a received task moves down the list
    }
    // The fifth receipt completes the task. The call reports the change from unfinished to
    // completed, so the same question asked again answers false.
    EXPECT_TRUE(Daily::CheckCompleteTask(TaskType::completeDaily));
    EXPECT_FALSE(Daily::CheckCompleteTask(TaskType::completeDaily));
    Daily::SetAllReceive();
    EXPECT_EQ(Daily::GetShowTaskStatus(5), TaskStatus::received);
    EXPECT_EQ(Daily::GetCanReceiveCount(), 0);
}

TEST(DailyTasks, AKindNotDrawnTodayCountsNothing) {
    test::LoadGame();
    // Walks up the task kinds until one has no slot today. The completeDaily kind holds a slot
    // too, so the walk could step past it if all lower kinds were drawn, and the assertion after
    // the loop rules that out.
    TaskType absent = TaskType::completeTraining;
    while (Daily::GetIndexOfCurTasks(absent) >= 0) absent = TaskType{static_cast<int>(absent) + 1};
    ASSERT_LT(absent, TaskType::completeDaily);

    test::LogCapture log;
    // Progress for a kind without a slot is an ordinary event in play, so it must change no count
    // and log no error.
    Daily::AddCompPercetCount(absent, 1);
    EXPECT_EQ(Daily::GetDailyDataWithType(absent), nullptr);
    EXPECT_EQ(Settings::GetString("dailyCompPercent"), "0|0|0|0|0|0");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(DailyTasks, RubbishInTheSaveIsRepaired) {
    test::LoadGame();
    const std::string sound = Settings::GetString("dailyTaskIds");
    // The four broken lists are one id repeated six times, a short list with an unknown id and a
    // word, a sound list with a seventh entry, and a sound list that lost its first entry.
    for (const std::string& ids : {std::string("1|1|1|1|1|1"), std::string("0|99|x"), sound + "|1",
                                   sound.substr(sound.find('|') + 1)}) {
        Settings::SetString("dailyTaskIds", ids);
        Settings::SetString("dailyCompPercent", "2147483647|-7");
        // In two's complement -64 has its six low bits clear and all higher bits set. The count of
        // zero below shows that such bits beyond the six slots do not turn into rewards.
        Settings::SetString("DailyCompleteBitmap", "-64|5");
        test::LoadGame();

        EXPECT_NE(Settings::GetString("dailyTaskIds"), ids);
        EXPECT_EQ(Daily::GetIndexOfCurTasks(TaskType::completeDaily), 5);
        EXPECT_EQ(Daily::GetCanReceiveCount(), 0);
        ReachTarget(0);
        // The first count was already the largest int, so adding the goal must leave it there and
        // not overflow into a negative number. The -7 has become 0, and the four absent counts
        // were filled with 0.
        EXPECT_EQ(Settings::GetString("dailyCompPercent"), "2147483647|0|0|0|0|0");
    }
    // A date that cannot be read counts as another day, so the huge progress left by the loop is
    // cleared.
    Settings::SetString("lastDailyTime", "teatime");
    test::LoadGame();
    EXPECT_EQ(Settings::GetString("dailyCompPercent"), "0|0|0|0|0|0");
}

TEST(Achievements, AreReceivedOneLevelAtATime) {
    constexpr auto kind = AchievementType::hitEyeCount;
    test::LoadGame();
    EXPECT_EQ(Achievements::GetCanReceiveCount(), 0);

    // The total is set to the goal of level 2, which meets level 1 as well, so two levels are
    // waiting. The count below is still 1 because it counts kinds of achievement and not levels.
    GameDataManager::SetStaticData(GameStasticsType::hitEyeCounts,
                                   Achievements::GetAchieveData(kind, 2).passdata);
    EXPECT_EQ(Achievements::GetCanReceiveCount(), 1);
    Achievements::ResetDailyShowOrder();
    EXPECT_EQ(Achievements::GetTypeInOrder(0), kind);

    // One receipt moves up a single level. The reload shows that this level was saved, and the
    // kind is still completed because level 2 is waiting.
    Achievements::ReceiveProc(kind);
    test::LoadGame();
    EXPECT_EQ(Achievements::GetAchieveStatus(kind), AchieveStatus::completed);
    Achievements::ReceiveProc(kind);
    EXPECT_EQ(Achievements::GetAchieveStatus(kind), AchieveStatus::notComplete);
    // Compares addresses, so the current row has to be the very row 3 of the table and not one
    // with equal contents.
    EXPECT_EQ(&Achievements::GetCurLevData(kind), &Achievements::GetAchieveData(kind, 3));
}

TEST(Achievements, StoredLevelsAreClampedAndPadded) {
    // The first entry is far above the highest level and the second below zero, and eight of the
    // ten entries are absent.
    Settings::SetString("AchieveCompLevs", "500|-2");
    test::LoadGame();
    constexpr auto kind = AchievementType::winTotalGold;
    const int last = Achievements::GetAchieveCompleteLev(kind);
    // 500 is cut to the highest level of the first kind, -2 becomes 0 and the list is filled up to
    // ten entries. The repaired text is written back to the save.
    EXPECT_EQ(Settings::GetString("AchieveCompLevs"), ToText(last) + "|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(Achievements::GetAchieveStatus(kind), AchieveStatus::received);
    // With no level left to earn, the current row stays on the last one and does not run past the
    // table.
    EXPECT_EQ(&Achievements::GetCurLevData(kind), &Achievements::GetAchieveData(kind, last));
    Achievements::ResetDailyShowOrder();
    // A kind with everything received sinks to the last of the ten positions.
    EXPECT_EQ(Achievements::GetTypeInOrder(9), kind);
}

TEST(Gifts, ComeForEveryLevelAndTheFirstSixWins) {
    test::LoadGame();
    EXPECT_EQ(GiftDataManager::GetReceiveGiftCount(), 0);
    GameDataManager::lev = 7;
    // Neither kind of win reaches six by itself, so six win gifts can only come due if both counts
    // contribute to the total of ten.
    GameDataManager::classicWinCount = GameDataManager::rushWinCount = 5;
    // Two types of gift are due, although twelve single gifts are waiting behind them.
    EXPECT_EQ(GiftDataManager::GetReceiveGiftCount(), 2);

    // Level gifts begin at level 2 and run to 7, and win gifts run from 1 to 6, which makes six of
    // each. The number is the level or win that the next gift stands for, and it must lie within
    // the tier chosen for it.
    for (const auto& [type, first] : {std::pair{GiftType::gradeLev, 2}, {GiftType::winGame, 1}}) {
        for (int number = first; number < first + 6; ++number) {
            ASSERT_TRUE(GiftDataManager::IsGiftDue(type));
            const GiftLevData& tier = GiftDataManager::GetGradeGiftLevData(type);
            EXPECT_TRUE(tier.min <= number && number <= tier.max) << number;
            GiftDataManager::ReceiveGift(type);
        }
    }
    // Reading the saved gifts again shows that the receipts were stored. Four of the ten wins
    // remain without a gift, so nothing more is due.
    GiftDataManager::LoadGiftData();
    EXPECT_EQ(GiftDataManager::GetReceiveGiftCount(), 0);
}

TEST(Gifts, APackStaysBought) {
    test::LoadGame();
    GiftDataManager::SetRechargeGiftBuy(2);
    test::LoadGame();
    EXPECT_TRUE(GiftDataManager::IsRechargeGiftBuy(2));
    // One pack fewer is on offer after the restart, so the purchase was saved for that pack alone.
    EXPECT_EQ(GiftDataManager::GetCanRechargeGiftCount(), GiftDataManager::GetRechargeGiftCount() - 1);
}

TEST(Chests, PayEveryAwardAndAreRemembered) {
    // As many as the levels name.
    const int chests = std::ssize(JsonUtil::ParseChestDatas());
    // Only chest 2 has awards: 50 of type 1, 4 of type 2 and 2 of type 3. The remaining rows carry
    // just an id, so that the table still has a row for each chest.
    std::string rows = R"({"id": 1}, {"id": 2, "awtype": [1, 2, 3], "award": [50, 4, 2]})";
    for (int id = 3; id <= chests; ++id) rows += fmt::format(R"(, {{"id": {}}})", id);
    test::WriteResource("Conf/ChestData.json", fmt::format(R"({{"ChestDatas": [{}]}})", rows));
    test::LoadGame();
    // The ids -1, 0 and one past the end match no chest and must pay nothing. Only id 2 counts.
    for (const int id : {-1, 0, 2, chests + 1}) ChestDataManager::ReceiveChest(id);
    test::LoadGame();
    // The 50, 4 and 2 were added to starting amounts of 1000, 0 and 5.
    EXPECT_EQ(std::tuple(GameDataManager::gold, GameDataManager::diamond, GameDataManager::strenth),
              std::tuple(1050, 4, 7));
    // The received flags count from 0 while ids count from 1, so chest 2 is flag 1.
    EXPECT_FALSE(ChestDataManager::GetChestReceiveBitMap(0));
    EXPECT_TRUE(ChestDataManager::GetChestReceiveBitMap(1));
}

// On Monday the one row received on Sunday already equals Monday's number, so nothing is given;
// Tuesday's number is 2 and allows a second row. Friday gives one row and not the ones missed on
// Wednesday and Thursday. The next Sunday starts again from the first row.
TEST(SignIn, GivesOneRowADayUpToTheWeekdaysNumber) {
    // 1 March 2026 is a Sunday.
    const std::pair<const char*, int> rowsAfterEachVisit[] = {
        {"2026-03-01 09:00:00", 1}, {"2026-03-01 21:00:00", 1}, {"2026-03-02 09:00:00", 1},
        {"2026-03-03 09:00:00", 2}, {"2026-03-06 09:00:00", 3}, {"2026-03-06 23:59:00", 3},
        {"2026-03-07 00:01:00", 4}, {"2026-03-08 09:00:00", 1},
    };
    for (const auto& [time, rows] : rowsAfterEachVisit) {
        StartAt(time);
        if (SignIn::CheckCanReceive()) SignIn::ReceiveSign();
        EXPECT_EQ(SignIn::receiveCount, rows) << time;
    }
}

TEST(SignIn, KnowsWhenANewWeekHasBegun) {
    // A new week is due when the weekday has wrapped round past Saturday or at least seven days
    // have gone by. A stored date later than the clock is not a new week, but one that cannot be
    // read is.
    const struct {
        std::string_view lastReset, now;
        bool isDue;
    } cases[] = {
        {"2026-03-04 10:00:00", "2026-03-07 23:00:00", false},  // Wednesday to Saturday
        {"2026-03-04 10:00:00", "2026-03-08 00:00:00", true},   // and to Sunday
        {"2026-03-04 10:00:00", "2026-03-11 09:00:00", true},   // a whole week
        {"2026-12-30 10:00:00", "2027-01-05 10:00:00", false},  // the year's end hides a Sunday
        {"2026-12-30 10:00:00", "2027-01-06 10:00:00", true},
        {"2024-12-30 10:00:00", "2026-01-01 10:00:00", true},
        {"2026-03-20 10:00:00", "2026-03-08 10:00:00", false},  // the clock was put back
        {"2028-03-04 10:00:00", "2026-03-08 10:00:00", false},
        {"last Tuesday", "2026-03-08 10:00:00", true},
    };
    for (const auto& [lastReset, now, isDue] : cases) {
        Settings::SetString("signLastRfrshDt", lastReset);
        WallClock::Set(*WallClock::Parse(now));
        // NeedRefresh works on the date held in memory, so the text written above has to be loaded
        // first.
        SignIn::LoadSignData();
        EXPECT_EQ(SignIn::NeedRefresh(), isDue) << lastReset << " to " << now;
    }
}

TEST(SignIn, RubbishInTheSaveIsRepaired) {
    StartAt("2026-03-07 09:00:00");
    // A negative count becomes 0, and an unreadable date of the last receipt does not block
    // today's row.
    Settings::SetInt("signRcvCount", -5);
    Settings::SetString("signLastRcvDt", "?");
    test::LoadGame();
    EXPECT_EQ(SignIn::receiveCount, 0);
    EXPECT_TRUE(SignIn::CheckCanReceive());

    Settings::SetInt("signRcvCount", 99);
    test::LoadGame();
    // A count that is too high is cut to the number of sign-in rows, so it cannot point past the
    // table.
    EXPECT_EQ(SignIn::receiveCount, SignIn::GetSignDataCount());
}

}  // namespace
}  // namespace game
