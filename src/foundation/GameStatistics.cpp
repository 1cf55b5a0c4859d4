/*
 * Loads, updates and formats the player's lifetime statistics. Each setter takes the new total,
 * not an increment, and passes it to Stored::Set together with its key and the field that holds
 * it. Ratios such as wins out of plays are not stored but worked out from the tallies when their
 * text is asked for.
 */
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/Stored.h"
#include "modes/mission/MissionDataManager.h"

// The statistics of `GameDataManager`.
namespace game {
namespace {

/// A total of won gold may not jump implausibly far above the one before it; if it does, it falls back.
void SetWonGold(std::string_view key, int& total, std::string_view lastKey, int& last, int newTotal) {
    // Captures the old value of last by copy, because the first Set below changes last while the
    // second check still needs the old one. If the limit were 1000, with last 5000 and total 5600,
    // a new total of 5900 is kept and last becomes 5600; a new total of 9000 is 4000 above the
    // base, so total becomes 5000.
    const auto plausible = [base = last](int value) {
        return int64_t{value} - base > GameConfig::maxAwardOnceMulti ? base : value;
    };
    // Has to come before total is overwritten, since it saves the outgoing total as the next base.
    Stored::Set(lastKey, last, plausible(total));
    Stored::Set(key, total, plausible(newTotal));
}

/// Whatever a damaged save holds, there is room to count on and to add two tallies up.
int LoadTally(std::string_view key) {
    constexpr int kHighest = 100'000'000;
    return std::min(Stored::Count(key), kHighest);
}

std::string OutOf(int64_t part, int64_t whole) {
    return fmt::format("{} of {}", part, whole);
}

/// Cut, not rounded, to two decimals.
std::string Percentage(int64_t part, int64_t whole) {
    // Integer division does the cutting: 2 of 3 gives 20000 / 3 = 6666 hundredths, so 66.66. With
    // no plays the result is 0 rather than a division by zero.
    const int64_t hundredths = whole == 0 ? 0 : part * 10000 / whole;
    return ToText(static_cast<float>(hundredths) / 100) + "%";
}

}  // namespace

// Win and play counts go through the cap of LoadTally because they are added up later; the gold
// totals and the best score are taken as Stored::Count gives them.
void GameDataManager::LoadStasticsData() {
    winGold = Stored::Count("winGold");
    classicWinCount = LoadTally("classicWinCount");
    rushWinCount = LoadTally("rushWinCount");
    classicPlayCount = LoadTally("classicPlayCount");
    rushPlayCount = LoadTally("rushPlayCount");
    winSteakCount = LoadTally("winSteakCount");
    bestWinSteakCount = LoadTally("bestWinSteakCount");
    bestRushScore = Stored::Count("bestRushScore");
    hitEyeCount = LoadTally("hitEyeCount");
    classicWinGold = Stored::Count("classicWinGold");
    lastClassicWinGold = Stored::Count("lastClassicWinGold");
    timeWinGold = Stored::Count("timeWinGold");
    lastTimeWinGold = Stored::Count("lastTimeWinGold");
}

void GameDataManager::SetStaticData(GameStasticsType type, int count) {
    using Type = GameStasticsType;
    switch (type) {
        case Type::winTotalGold: return Stored::Set("winGold", winGold, count);
        case Type::classicWin: return Stored::Set("classicWinCount", classicWinCount, count);
        case Type::rushsWin: return Stored::Set("rushWinCount", rushWinCount, count);
        case Type::classicRecord: return Stored::Set("classicPlayCount", classicPlayCount, count);
        case Type::rushRecord: return Stored::Set("rushPlayCount", rushPlayCount, count);
        case Type::hitEyeCounts: return Stored::Set("hitEyeCount", hitEyeCount, count);
        case Type::winSteak: return SetWinSteak(count);
        case Type::rushBestScore:
            // A score equal to the record or below it writes nothing.
            if (count > bestRushScore) Stored::Set("bestRushScore", bestRushScore, count);
            return;
        case Type::classicWinGold:
            return SetWonGold("classicWinGold", classicWinGold, "lastClassicWinGold", lastClassicWinGold,
                              count);
        case Type::timeWinGold:
            return SetWonGold("timeWinGold", timeWinGold, "lastTimeWinGold", lastTimeWinGold, count);
        // Types that are worked out from other values, such as winPercent or missionRecord, have
        // nothing to store and are ignored.
        default: return;
    }
}

// A count of 0 ends the streak but leaves the best: with a best of 7, the pair becomes 0 and 7.
void GameDataManager::SetWinSteak(int count) {
    Stored::Set("winSteakCount", winSteakCount, count);
    Stored::Set("bestWinSteakCount", bestWinSteakCount, std::max(bestWinSteakCount, count));
}

std::string GameDataManager::GetStasticString(GameStasticsType type) {
    using Type = GameStasticsType;
    const int64_t wins = int64_t{classicWinCount} + rushWinCount;
    const int64_t plays = int64_t{classicPlayCount} + rushPlayCount;
    switch (type) {
        case Type::winTotalGold: return ToText(winGold);
        case Type::gamesWin: return OutOf(wins, plays);
        case Type::winSteak: return fmt::format("{}(best {})", winSteakCount, bestWinSteakCount);
        case Type::winPercent: return Percentage(wins, plays);
        case Type::classicRecord: return OutOf(classicWinCount, classicPlayCount);
        case Type::rushRecord: return OutOf(rushWinCount, rushPlayCount);
        case Type::rushBestScore: return ToText(bestRushScore);
        // The unlocked level can pass the last one, so it is capped: 31 unlocked of 30 reads "30
        // of 30".
        case Type::trainRecord: return OutOf(std::min(unlockTrainLevel, totalTrainLevel), totalTrainLevel);
        case Type::missionRecord:
            return OutOf(MissionDataManager::GetCompleteCount(), MissionDataManager::GetMissionCount());
        default: return {};
    }
}

}  // namespace game
