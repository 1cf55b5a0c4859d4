/*
 * Measures waits by comparing a saved start with the present, and ends them or grants their reward
 * only when a caller asks. Stamps give the wall-clock age of a wait, while the gold video and the
 * online counts run on game time once loaded. State lives in the class's static fields, and most
 * changes are written to the settings at once. InitCD has to run first, with the player's strength
 * already loaded, because it brings the stored state in and tops the strength up.
 */
#include "foundation/CDManager.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stamp.h"
#include "foundation/Stored.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/rush/RushDataManager.h"

namespace game {
namespace {

const int kFullStrength = GameConfig::maxStrenthRestroeThreshold;
const float kRefillInterval = GameConfig::strengthRestroreTime;

/// What is left of `duration` since the stamp: negative once it is over, and 0 if it never began.
float Remaining(std::string_view stamp, float duration) {
    // A missing age is replaced by the whole duration, which leaves exactly 0. With a duration of
    // 300, an age of 320 leaves -20.
    return static_cast<float>(duration - Stamp::Age(stamp).value_or(duration));
}

/// True for an empty stamp too.
bool HasPassed(std::string_view stamp, float duration) {
    return Remaining(stamp, duration) <= 0;
}

// Changes the variable and its stored copy together, so that the two cannot drift apart.
void SetStamp(std::string_view key, std::string& variable, std::string stamp) {
    Settings::SetString(key, variable = std::move(stamp));
}

/// A count-down never shows less than 0. Wide, because a clock that was set back can leave centuries to wait.
int64_t WholeSeconds(float time) {
    return static_cast<int64_t>(std::max(0.0f, time));
}

bool RecommendationIs(EquipType type, EquipRecomStatus status) {
    return EquipDataManager::GetRecommendEquip(type) && EquipDataManager::GetRecommandStatus(type) == status;
}

// Types count from 1, so type 1 is item 0. A value outside 1 to 4 makes at() throw.
std::string& TrialStart(EquipType type) {
    return CDManager::equipTryStartTime.at(static_cast<int>(type) - 1);
}

// Null marks a mode without online players: the writers below then do nothing, and the readers
// give 0.
std::vector<int>* OnlineCounts(GameMode mode) {
    switch (mode) {
        case GameMode::classicsolo: return &CDManager::classicOnlineCount;
        case GameMode::rush: return &CDManager::rushOnlineCount;
        default: return nullptr;
    }
}

int* OnlineTotal(GameMode mode) {
    switch (mode) {
        case GameMode::classicsolo: return &CDManager::classicOnlineTotalCount;
        case GameMode::rush: return &CDManager::rushOnlineTotalCount;
        default: return nullptr;
    }
}

// Draws one count per arena in the arenas' own order, so that a position in the list is also the
// arena's position. The total is the sum of the drawn counts.
template <class Arena>
void DrawOnlineCounts(GameMode mode, const std::vector<Arena>& arenas) {
    CDManager::ClearOnlineCount(mode);
    int total = 0;
    for (const ArenaData& arena : arenas) {
        const int count = Random::Range(arena.minOnline, arena.maxOnline);
        CDManager::AddOnlineCount(mode, count);
        total += count;
    }
    CDManager::SetTotalOnlineCount(mode, total);
}

}  // namespace

void CDManager::InitCD() {
    LoadAdvGoldCD();
    RestoreStrengthOffline();
    LoadEquipTries();
    LoadFreePrizes();
    lastChallengeRefreshTime = Stamp::Load("lastChallengeRefreshTime");
    // The flag is dropped when there is no stamp, because IsChallengeCDUnlock is false for an
    // empty one and the cool-down would never end.
    isChallengeInCD = Stored::Flag("isChallengeInCD") && !lastChallengeRefreshTime.empty();
    // Zero stands for never, so the next check draws new counts at once.
    lastRefreshOnlineTime = 0;
    classicOnlineCount.clear();
    rushOnlineCount.clear();
}

// Fractions are cut off and hours do not wrap: 3725.9 gives 01:02:05.
std::string CDManager::TransToDataTime(float lastTime) {
    const int64_t seconds = WholeSeconds(lastTime);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Minutes run past 59, as there is no field for hours: 3725 gives 62:05.
std::string CDManager::TransToMSDataTime(float lastTime) {
    const int64_t seconds = WholeSeconds(lastTime);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

bool CDManager::IsDayRefresh(std::string_view dateTime) {
    using std::chrono::days, std::chrono::floor;
    const auto then = WallClock::Parse(dateTime);
    // Compares calendar days, not 24 hours: two minutes across midnight are enough. An unreadable
    // stamp counts as old, and one from a later day does not.
    return !then || floor<days>(*then) < floor<days>(WallClock::Now());
}

void CDManager::LoadAdvGoldCD() {
    const auto age = Stamp::Age(Settings::GetString("AdvGoldCD"));
    isAdvGoldCd = age && *age < GameConfig::advCdTimeForGold;
    // Turns the wall-clock age into a start in game time. An age of 40 at game time 2 gives -38,
    // so the wait goes on with 40 seconds already served.
    if (isAdvGoldCd) lastCDStartForAdvGold = Clock::Now() - static_cast<float>(*age);
}

void CDManager::SetAdvGoldCD() {
    isAdvGoldCd = true;
    lastCDStartForAdvGold = Clock::Now();
    Settings::SetString("AdvGoldCD", Stamp::Now());
}

float CDManager::CalSurplusTimeForAdvTime() {
    return isAdvGoldCd ? GameConfig::advCdTimeForGold - (Clock::Now() - lastCDStartForAdvGold) : 0;
}

// Only the flag in memory is cleared. The stored stamp may stay, since loading turns it down by
// its age.
bool CDManager::CheckCDForAdvGold() {
    if (CalSurplusTimeForAdvTime() <= 0) isAdvGoldCd = false;
    return isAdvGoldCd;
}

void CDManager::SetRefill(std::string start, float carried) {
    SetStamp("StrenthRstStrtTm", strengthRestoreStartTime, std::move(start));
    Settings::SetFloat("StrenthRstLastTm", strengthRestoreLastTime = carried);
}

// A refill that has a stamp is left alone, so calling this often does not delay the next point.
void CDManager::EnsureRefillRuns() {
    if (IsNeedRestoreStrength() && strengthRestoreStartTime.empty()) SetRefill(Stamp::Now(), 0);
}

void CDManager::RestoreStrengthOffline() {
    strengthRestoreStartTime = Stamp::Load("StrenthRstStrtTm");
    strengthRestoreLastTime = 0;
    const auto elapsed = Stamp::Age(strengthRestoreStartTime);
    if (!elapsed || !IsNeedRestoreStrength()) return EnsureRefillRuns();

    // The carried seconds shorten the wait for the first point. They are read from the settings
    // because the variable has just been zeroed.
    const double overdue = *elapsed - (kRefillInterval - Settings::GetFloat("StrenthRstLastTm"));
    if (!(overdue >= 0)) return SetRefill(strengthRestoreStartTime, static_cast<float>(*elapsed));

    // The first point falls due at 0 overdue, hence the 1 added. With an interval of 300, 100
    // carried and 850 elapsed, overdue is 650: 3 points, and 50 seconds to carry.
    const double points = std::floor(overdue / kRefillInterval) + 1;
    const int room = kFullStrength - GameDataManager::strenth;
    // Compared as a double before the cast, because a very long absence could give more points
    // than an int holds.
    GameDataManager::ChangeStrenth(points > room ? room : static_cast<int>(points));
    // Once the points exceed the room, the leftover seconds have nothing to count towards and are
    // dropped.
    SetRefill(Stamp::Now(), points > room ? 0 : static_cast<float>(std::fmod(overdue, kRefillInterval)));
}

// Asking can start the refill as a side effect. At full strength with no stamp the answer is 0,
// which reads as due.
float CDManager::CalStrengthSurplusTime() {
    EnsureRefillRuns();
    return Remaining(strengthRestoreStartTime, kRefillInterval);
}

bool CDManager::IsNeedRestoreStrength() {
    return GameDataManager::strenth < kFullStrength;
}

bool CDManager::IsRestoreStrength() {
    return CalStrengthSurplusTime() <= 0;
}

bool CDManager::CheckRestoreStrength() {
    // The need is tested first, because a full player's old or empty stamp also looks due and
    // would grant a point above the limit.
    if (!IsNeedRestoreStrength() || !IsRestoreStrength()) return false;
    RestoreOneStrength();
    return true;
}

void CDManager::RestoreOneStrength() {
    GameDataManager::ChangeStrenth(1);
    // The next wait counts from now, so time beyond one interval earns nothing more while the game
    // runs.
    SetRefill(Stamp::Now(), 0);
}

bool CDManager::CastOneStrenth() {
    if (!GameDataManager::ChangeStrenth(-1)) return false;
    // Strength may exceed the full mark, and spending from such a surplus starts no refill.
    if (!IsNeedRestoreStrength()) return true;
    strengthRestoreLastTime = 0;
    // Leaving the full mark restarts the clock, as a stamp from an earlier refill would pay out at
    // once. With a full mark of 5, going from 5 to 4 restarts it, and from 4 to 3 lets it run on.
    if (GameDataManager::strenth == kFullStrength - 1) SetRefill(Stamp::Now(), 0);
    EnsureRefillRuns();
    return true;
}

void CDManager::LoadFreePrizes() {
    lastPrizeRefreshDay = Stamp::Load("lastPrizeRefreshDay");
    // On a new day the stored time and count are overwritten, not loaded.
    if (IsDayRefresh(lastPrizeRefreshDay)) return RefreshPrizeDay();
    lastPrizeFreeTime = Stamp::Load("lastPrizeFreeTime");
    // Capped so that the number of free draws left does not start below 0.
    playPrizeCount = std::min(Stored::Count("playPrizeCount"), GameConfig::maxFreePrizeTimeEveryDay);
}

bool CDManager::CanPrizeFree() {
    // The day's reset empties this stamp, so the first draw of a day has no wait.
    if (lastPrizeFreeTime.empty()) return true;
    return GetFreeCount() > 0 && Remaining(lastPrizeFreeTime, GameConfig::freePrizeCD) < 0;
}

std::string CDManager::GetPrizeCdTime() {
    return TransToDataTime(Remaining(lastPrizeFreeTime, GameConfig::freePrizeCD));
}

// Uses up one of the day's draws and starts the wait for the next.
void CDManager::SetPrizeCD() {
    SetStamp("lastPrizeFreeTime", lastPrizeFreeTime, Stamp::Now());
    Stored::Set("playPrizeCount", playPrizeCount, playPrizeCount + 1);
}

int CDManager::GetFreeCount() {
    return GameConfig::maxFreePrizeTimeEveryDay - playPrizeCount;
}

void CDManager::RefreshPrizeDay() {
    SetStamp("lastPrizeFreeTime", lastPrizeFreeTime, "");
    Stored::Set("playPrizeCount", playPrizeCount, 0);
    SetStamp("lastPrizeRefreshDay", lastPrizeRefreshDay, Stamp::Now());
}

void CDManager::LoadEquipTries() {
    equipTryStartTime = {};
    const std::vector<std::string> stored = PrefsArrayStore::GetStringArray("bowTryStartTime");
    // A list of another length is ignored, since a longer one would overrun the array. The trials
    // then read as never begun.
    if (stored.size() != equipTryStartTime.size()) return;
    std::ranges::copy(stored, equipTryStartTime.begin());
    lastEquipTryPushTime.clear();
}

float CDManager::CalEquipTrySurplusTime(EquipType type) {
    return Remaining(TrialStart(type), GameConfig::equipTryTime);
}

// A trial that never began counts as expired too, because its remaining time is 0. The
// recommendation's status tells the two apart.
bool CDManager::IsEquipTryExpire(EquipType type) {
    return CalEquipTrySurplusTime(type) <= 0;
}

void CDManager::BeginTryEquip(EquipType type) {
    EquipDataManager::ChangeRecommandStatus(type, EquipRecomStatus::inUse);
    TrialStart(type) = Stamp::Now();
    // All the stamps are stored as one list, in the order of the types.
    PrefsArrayStore::SetStringArray("bowTryStartTime", {equipTryStartTime.begin(), equipTryStartTime.end()});
}

bool CDManager::IsNeedRefreshEquipTryTime(EquipType type) {
    return RecommendationIs(type, EquipRecomStatus::inUse);
}

bool CDManager::IsNeedPushTryEquip(EquipType type) {
    return RecommendationIs(type, EquipRecomStatus::noUse);
}

bool CDManager::IsNeedPushBuyEquip(EquipType type) {
    return RecommendationIs(type, EquipRecomStatus::expired);
}

bool CDManager::IsNeedShowRecommendEquip(EquipType type) {
    return IsNeedRefreshEquipTryTime(type) || IsNeedPushTryEquip(type);
}

// An empty stamp passes, so the first offer is not held back.
bool CDManager::CanPushBorder(std::string_view lastPushTime) {
    return HasPassed(lastPushTime, GameConfig::pushBorderInterval);
}

bool CDManager::CanPushEquip() {
    return CanPushBorder(lastEquipTryPushTime);
}

// Set in memory without being stored, unlike the prize and challenge stamps.
void CDManager::RefreshPushEquipType() {
    lastEquipTryPushTime = Stamp::Now();
}

bool CDManager::CanPushGift() {
    return CanPushBorder(lastPushGiftTime);
}

void CDManager::RefreshPushGift() {
    lastPushGiftTime = Stamp::Now();
}

void CDManager::SetChallengeCd() {
    SetStamp("lastChallengeRefreshTime", lastChallengeRefreshTime, Stamp::Now());
    Stored::Set("isChallengeInCD", isChallengeInCD, true);
}

// The stamp stays, so IsChallengeCDUnlock can still be true after the cool-down has ended.
void CDManager::SetChallengeNoCd() {
    Stored::Set("isChallengeInCD", isChallengeInCD, false);
}

bool CDManager::IsChallengeCDUnlock() {
    // An empty stamp is ruled out first, because HasPassed would accept it.
    return !lastChallengeRefreshTime.empty() && HasPassed(lastChallengeRefreshTime, GameConfig::challengeCd);
}

bool CDManager::CheckChallengeInCD() {
    if (isChallengeInCD && IsChallengeCDUnlock()) SetChallengeNoCd();
    return isChallengeInCD;
}

std::string CDManager::GetChanllengeCdTime() {
    return TransToMSDataTime(Remaining(lastChallengeRefreshTime, GameConfig::challengeCd));
}

void CDManager::SetLastSumbitScoreTime() {
    lastMultiScoreSumitTime = Stamp::Now();
}

bool CDManager::CanSumbitScore() {
    return HasPassed(lastMultiScoreSumitTime, GameConfig::minMultiInterval);
}

// A true answer also restarts the interval, so whoever receives it has to draw the counts: a
// second call straight after gives false.
bool CDManager::CheckRefreshOnline() {
    const bool isDue =
        lastRefreshOnlineTime == 0 || Clock::Now() - lastRefreshOnlineTime > GameConfig::refreshOnlineTime;
    if (isDue) lastRefreshOnlineTime = Clock::Now();
    return isDue;
}

bool CDManager::CheckRefreshOnlineCount() {
    if (!CheckRefreshOnline()) return false;
    DrawOnlineCounts(GameMode::classicsolo, ClassicDataManager::GetClassicSoloDatas());
    DrawOnlineCounts(GameMode::rush, RushDataManager::GetRushDatas());
    return true;
}

void CDManager::SetTotalOnlineCount(GameMode mode, int count) {
    if (int* total = OnlineTotal(mode)) *total = count;
}

void CDManager::ClearOnlineCount(GameMode mode) {
    if (auto* counts = OnlineCounts(mode)) counts->clear();
}

void CDManager::AddOnlineCount(GameMode mode, int value) {
    if (auto* counts = OnlineCounts(mode)) counts->push_back(value);
}

int CDManager::GetTotalOnlineCount(GameMode mode) {
    const int* total = OnlineTotal(mode);
    return total ? *total : 0;
}

// Gives 0 where the mode has no list or ItemAt yields null, so callers need no check of their own.
int CDManager::GetOnlineCount(GameMode mode, int index) {
    const auto* counts = OnlineCounts(mode);
    const int* count = counts ? ItemAt(*counts, index) : nullptr;
    return count ? *count : 0;
}

}  // namespace game
