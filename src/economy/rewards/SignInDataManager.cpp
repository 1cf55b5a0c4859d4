/*
 * Keeps the weekly sign-in: how many awards were received, when the last one was, and when the
 * current week was begun. After LoadSignData, CheckSignRefresh should run before CheckCanReceive,
 * so that last week's count and receipt are gone when today is judged. ReceiveSign then counts the
 * award, and each change saves all three values together.
 */
#include "economy/rewards/SignInDataManager.h"

#include "economy/EconomyTables.h"
#include "engine/storage/Settings.h"
#include "foundation/Game.h"
#include "foundation/PublicFunction.h"

namespace game {
namespace {

constexpr const char* kCountKey = "signRcvCount";
constexpr const char* kReceiptTimeKey = "signLastRcvDt";
constexpr const char* kWeekStartKey = "signLastRfrshDt";

constexpr int kDaysInWeek = 7;

struct CalendarDay {
    explicit CalendarDay(WallClock::Time time) {
        namespace chrono = std::chrono;
        // Dropping the time of day makes the comparisons go by calendar date: 23:59 and 00:01 are
        // two different days.
        const auto day = chrono::floor<chrono::days>(time);
        const chrono::year_month_day date{day};
        year = static_cast<int>(date.year());
        // Counted from 1, so 1 January is 1 and 1 February is 32.
        ofYear = (day - chrono::local_days{date.year() / 1 / 1}).count() + 1;
        ofMonth = static_cast<unsigned>(date.day());
        ofWeek = chrono::weekday{day}.c_encoding();
    }

    int year, ofYear, ofMonth;
    int ofWeek;  ///< Sunday is 0.
};

std::string StampOf(std::optional<WallClock::Time> time) {
    return time ? WallClock::Format(*time) : "";
}

}  // namespace

void SignInDataManager::LoadSignData() {
    signDatas = JsonUtil::ParseSignDatas();
    // Needs the table loaded above for its upper bound: a stored 9 with 7 rows becomes 7.
    receiveCount = std::clamp(Settings::GetInt(kCountKey), 0, GetSignDataCount());
    lastReciveDateTime = WallClock::Parse(Settings::GetString(kReceiptTimeKey));
    lastRefreshDateTime = WallClock::Parse(Settings::GetString(kWeekStartKey));
}

void SignInDataManager::Save() {
    Settings::SetInt(kCountKey, receiveCount);
    Settings::SetString(kReceiptTimeKey, StampOf(lastReciveDateTime));
    Settings::SetString(kWeekStartKey, StampOf(lastRefreshDateTime));
    Settings::Save();
}

void SignInDataManager::CheckSignRefresh() {
    if (!NeedRefresh()) return;
    receiveCount = 0;
    lastRefreshDateTime = WallClock::Now();
    // With no receipt on record, CheckCanReceive allows one straight away.
    lastReciveDateTime.reset();
    Save();
}

bool SignInDataManager::NeedRefresh() {
    if (!lastRefreshDateTime) return true;
    const CalendarDay then(*lastRefreshDateTime), now(WallClock::Now());
    if (now.year == then.year) {
        const int days = now.ofYear - then.ofYear;
        // A lower weekday means that a Sunday has come: Wednesday (3) to the next Monday (1)
        // refreshes after 5 days, Wednesday to Saturday (6) does not. The 7-day test catches gaps
        // that end on the same or a later weekday, and days > 0 ignores a clock set back within
        // the year.
        return days > 0 && (now.ofWeek < then.ofWeek || days >= kDaysInWeek);
    }
    if (now.year == then.year + 1) {
        // Across the year's end a Sunday starts nothing: a whole week must pass.
        const int yearLength = now.year % 4 == 0 ? 366 : 365;
        return yearLength - then.ofYear + now.ofYear >= kDaysInWeek;
    }
    // Two or more years on is a new week; an earlier year is not.
    return now.year > then.year;
}

bool SignInDataManager::CheckCanReceive() {
    if (!lastReciveDateTime) return true;
    const CalendarDay last(*lastReciveDateTime), now(WallClock::Now());
    // Once there is a receipt, the count must be below the weekday number: with 1 received, Monday
    // (1) refuses and Tuesday (2) can allow.
    if (receiveCount >= GetSignDataCount() || receiveCount >= now.ofWeek) return false;
    return now.ofMonth != last.ofMonth || now.year != last.year;
}

void SignInDataManager::ReceiveSign() {
    // Tests no limit itself, so CheckCanReceive must have returned true just before.
    ++receiveCount;
    lastReciveDateTime = WallClock::Now();
    Save();
}

const SignInData* SignInDataManager::GetSignData(int index) {
    return ItemAt(signDatas, index);
}

int SignInDataManager::GetSignDataCount() {
    return std::ssize(signDatas);
}

}  // namespace game
