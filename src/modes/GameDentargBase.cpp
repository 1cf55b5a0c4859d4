/*
 * Chooses the rival's level from the player's stored results, and works each finished match back
 * into those results. ResetAiData opens a match: it compares the win rate with the expected one,
 * then lets the streak and the levels matching the best and average evaluations decide.
 * RecordEvaluate gathers the hits, and BalanceEvaluate turns their sum into the new records, on
 * which the next choice rests. Most steps reach their entry through Here(), which goes by
 * curGameLev, so InitData and then ResetAiData must have run before them.
 */
#include "modes/GameDentargBase.h"

#include <numeric>

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"
#include "modes/ArenaData.h"
#include "screens/CountryManager.h"

namespace game {
namespace {

constexpr size_t kRememberedRivals = 5;
/// A streak this long brings the strongest fitting rival even to a player who seldom wins.
constexpr int kLongStreak = 6;
/// A match below this share of the average is taken for a mishap.
constexpr float kWeakMatchShare = 0.4f;

void Load(const std::string& key, std::vector<int>& list) {
    // Whatever a damaged save holds, there must be room to count on.
    constexpr int kHighestRecord = 100'000'000;
    list = PrefsArrayStore::GetIntList(key);
    for (int& record : list) record = std::clamp(record, -kHighestRecord, kHighestRecord);
}
void Load(const std::string& key, std::vector<float>& list) {
    list = PrefsArrayStore::GetFloatList(key);
}
void Save(const std::string& key, const std::vector<int>& list) {
    PrefsArrayStore::SetIntList(key, list);
}
void Save(const std::string& key, const std::vector<float>& list) {
    PrefsArrayStore::SetFloatList(key, list);
}

}  // namespace

// The records

/// Calls `visit(key, list, freshEntry)` for each stored list.
template <class Visit>
void GameDentargBase::ForEachRecord(Visit visit) {
    visit("best" + modeName + "Evaluates", bestEvaluate, 0);
    visit("best" + modeName + "Levs", bestLev, 1);
    visit("avg" + modeName + "Evaluates", avgEvaluate, 0);
    visit("avg" + modeName + "EvaluateCount", avgEvaluateCount, 0);
    // The only key with the mode in lower case, as in classicwinRates. The spellings are the save
    // format: changing one cuts players off from what is stored under it.
    visit(ToLower(modeName) + "winRates", winRate, 0.f);
    visit(modeName + "LevPlayCounts", playCount, 0);
    visit(modeName + "LevWinCounts", winCount, 0);
    visit(modeName + "LevwinStreaks", winStreak, 0);
    visit(modeName + "LastLevs", lastLev, 1);
}

void GameDentargBase::InitData() {
    // The table has to come first: LoadRecords sizes the lists by its number of arenas.
    aiMatchDatas = LoadAiMatchDatas();
    CalAiEvaluate();
    LoadRecords();
    lastRematchNames.clear();
}

void GameDentargBase::LoadRecords() {
    ForEachRecord([](const std::string& key, auto& list, auto) { Load(key, list); });

    // With another number of arenas the ratings mean nothing; only the play and win counts are kept.
    const size_t arenas = aiMatchDatas.size();
    // The length of this list tells how many arenas the save was made for. A new save has none, so
    // it takes this path too.
    const bool isOtherTable = bestEvaluate.size() != arenas;
    if (isOtherTable) {
        for (auto* list : {&bestEvaluate, &bestLev, &avgEvaluate, &avgEvaluateCount, &winStreak, &lastLev})
            list->clear();
        winRate.clear();
    }
    ForEachRecord([&](const std::string& key, auto& list, auto freshEntry) {
        // Going from 5 arenas to 8, the cleared lists get 8 fresh entries, while the kept counts
        // grow from 5 to 13. With an unchanged table, only lists that are too short are filled up
        // and saved.
        const size_t length = isOtherTable ? list.size() + arenas : arenas;
        if (list.size() >= length) return;
        list.resize(length, freshEntry);
        Save(key, list);
    });
}

void GameDentargBase::SaveRecords() {
    ForEachRecord([](const std::string& key, const auto& list, auto) { Save(key, list); });
}

// Before a match

void GameDentargBase::ResetAiData() {
    // Set first, since Here() finds the arena's entries by it.
    curGameLev = GetCurLevel();
    ResetAiMatch();
    // The play is counted after the choice of rival, so that choice sees earlier matches only. It
    // is saved at once, so a match that is never finished still counts as played.
    AddPlayCount();
    SaveRecords();
    arrowCount = 0;
    evaluateRecord.clear();
}

void GameDentargBase::AddPlayCount() {
    ++Here(playCount);
}

bool GameDentargBase::IsOppotentNew(const std::string& name) const {
    return !Contains(lastRematchNames, name);
}

void GameDentargBase::GeneralCountry(const std::string& name) {
    // A rival who is still remembered leaves the flag as it is. With five names held, a new one
    // pushes out the oldest.
    if (!IsOppotentNew(name)) return;
    countryIndex = Random::Range(0, CountryManager::GetCountryCount());
    if (lastRematchNames.size() >= kRememberedRivals) lastRematchNames.erase(lastRematchNames.begin());
    lastRematchNames.push_back(name);
}

void GameDentargBase::ResetAiMatch() {
    if (CheckFirstPlayInThisLev()) return;

    const int prePlayBestLev = CalPlayPreBestLev(curGameLev);
    const int avgPlayLev = CalPlayAvgLev(curGameLev);
    const float expected = CalPlayerWinRate(avgPlayLev);
    // A player expected never to win is put up with for ever.
    winRateAdjust =
        expected > 0 ? SaturatingAdd(SaturatingInt(1 / expected), 1) : std::numeric_limits<int>::max();

    // A player at or above the expected rate is due a loss, so the rival is meant to win.
    isWin = Here(winRate) >= expected;
    GeneralAiBehavio(isWin);
    if (isWin)
        GenerateAiLevOverExpectWinRate(prePlayBestLev, avgPlayLev);
    else
        GenerateAiLevBellowExpectWinRate(prePlayBestLev, avgPlayLev);
    // The branches above leave their choice in lastLev, possibly outside the table, and this
    // brings it into range and copies it to curAiLev.
    CorrectLastAiLev();
}

bool GameDentargBase::CheckFirstPlayInThisLev() {
    // Without a best evaluation there is nothing to match, so the level comes from the arena
    // alone.
    if (Here(bestEvaluate) > 0) return false;
    curAiLev = curGameLev == 1 ? 1 : curGameLev == 2 ? Random::Between(2, 4) : 4;
    UpdateLastAiLev(curAiLev, curGameLev);
    return true;
}

void GameDentargBase::UpdateLastAiLev(int newLev, int id) {
    lastLev.at(id - 1) = newLev;
}

int GameDentargBase::CalPlayPreBestLev(int gameLev) const {
    return LevelMatching(bestEvaluate.at(gameLev - 1), gameLev);
}

int GameDentargBase::CalPlayAvgLev(int gameLev) const {
    return LevelMatching(avgEvaluate.at(gameLev - 1), gameLev);
}

/// The first level that is beyond this evaluation, though neither the lowest nor the highest.
int GameDentargBase::LevelMatching(int evaluation, int gameLev) const {
    const std::vector<GameAiMatch>& rivals = aiMatchDatas.at(gameLev - 1).matchData;
    // Relies on minEvaluate rising with the level. With 10, 20, 30, 40 and 50, an evaluation of 25
    // gives level 3; 5 gives 1, raised to 2; 60 gives 6, lowered to 4.
    const auto beyond = std::ranges::find_if(
        rivals, [&](const GameAiMatch& rival) { return rival.minEvaluate > evaluation; });
    const int level = static_cast<int>(beyond - rivals.begin()) + 1;
    return std::min(std::max(level, 2), static_cast<int>(rivals.size()) - 1);
}

bool GameDentargBase::IsEquipOverThreshold() const {
    return EquipDataManager::GetBestOwnedEquip(EquipType::bow).id >= GetArena(curGameLev).threshold;
}

float GameDentargBase::CalPlayerWinRate(int avgPlayLev) const {
    // The bow can only raise the expected rate. Its owner falls below that rate sooner, and so
    // gets the easier choice of rivals more often.
    return std::max(Rival(avgPlayLev).reWinRate,
                    IsEquipOverThreshold() ? GameConfig::winRateWhenOverThreshold : 0);
}

void GameDentargBase::GenerateAiLevOverExpectWinRate(int prePlayBestLev, int avgPlayLev) {
    if (Here(winStreak) > 0)
        CalAiLevAfterWinOverExpect(prePlayBestLev, avgPlayLev);
    else
        CalAiLevAfterFailedOverExpect(prePlayBestLev, avgPlayLev);
}

void GameDentargBase::CalAiLevAfterWinOverExpect(int prePlayBestLev, int avgPlayLev) {
    // The coming match is not in playCount yet, so this is a player with a single match behind
    // them, which they won.
    const bool isBeginner = curGameLev <= 2 && Here(playCount) <= 1;
    if (isBeginner)
        Here(lastLev) = avgPlayLev - Random::Between(1, 2);
    else
        CalCommonAiLevAfterWinOverExpect(prePlayBestLev);
}

void GameDentargBase::CalCommonAiLevAfterWinOverExpect(int prePlayBestLev) {
    // One level up from the last rival, but at least the level of the player's best: with a best
    // of 7, a last level of 4 leads to 7 and one of 8 to 9.
    Here(lastLev) = std::max(SaturatingAdd(Here(lastLev), 1), prePlayBestLev);
}

void GameDentargBase::CalAiLevAfterFailedOverExpect(int prePlayBestLev, int avgPlayLev) {
    // With winRateAdjust 3, streaks from 0 to -3 keep the last level. At -4 the level is the best
    // one, at -5 one below it, and so on; once it would drop under the average level, a draw just
    // below the average takes over. An unlimited winRateAdjust always returns here, so the sum
    // below cannot overflow.
    if (Here(winStreak) >= -winRateAdjust) return;
    const int level = prePlayBestLev + Here(winStreak) + winRateAdjust + 1;
    Here(lastLev) = level < avgPlayLev ? avgPlayLev - Random::Between(1, 2) : level;
}

void GameDentargBase::GenerateAiLevBellowExpectWinRate(int prePlayBestLev, int avgPlayLev) {
    if (Here(winStreak) > 0)
        CalAiLevAfterWinBellow(prePlayBestLev, avgPlayLev);
    else
        CalAiLevAfterFailBellow(avgPlayLev);
}

void GameDentargBase::CalAiLevAfterWinBellow(int prePlayBestLev, int avgPlayLev) {
    // In short streaks the rival stays near the average level, and up to arena 3 the draw starts
    // at 1 to keep it below.
    if (Here(winStreak) >= kLongStreak)
        Here(lastLev) = prePlayBestLev;
    else
        Here(lastLev) = avgPlayLev - Random::Between(curGameLev <= 3 ? 1 : 0, 3);
}

void GameDentargBase::CalAiLevAfterFailBellow(int avgPlayLev) {
    // A rival above the average level drops to around it in one step; after that each further loss
    // lowers the level again, until CorrectLastAiLev stops it at 1.
    if (Here(lastLev) > avgPlayLev)
        Here(lastLev) = avgPlayLev - Random::Between(curGameLev <= 2 ? 1 : 0, 3);
    else
        Here(lastLev) -= Random::Between(1, 3);
}

void GameDentargBase::CorrectLastAiLev() {
    const int highest = static_cast<int>(Here(aiMatchDatas).matchData.size());
    // The inner max keeps the upper bound from falling below 1 for an empty list, which std::clamp
    // does not allow.
    curAiLev = Here(lastLev) = std::clamp(Here(lastLev), 1, std::max(highest, 1));
}

// During a match

float GameDentargBase::CalArrowValue(float score, float wind, float distance, float move) {
    // A resting target counts 1; a moving one counts more the shorter its cycle, 1.4 at 20 and 1.1
    // from 50 up. A score of 10 with wind 2, distance 30 and cycle 20 gives 1.2 * 10 * 1.6 * 1.4 =
    // 26.88.
    const float movement = move > 50 ? 1.1f : move == 0 ? 1 : 1 + (60 - move) * 0.1f / 10;
    return (wind * 0.1f + 1) * score * ((distance - 10) * 0.3f / 10 + 1) * movement;
}

int GameDentargBase::CalOneArrowEvaluate(float score, float wind, float distance, float move) {
    return SaturatingInt(CalArrowValue(score, wind, distance, move));
}

void GameDentargBase::RecordEvaluate(float score, float wind, float dist, float move) {
    evaluateRecord.push_back(CalOneArrowEvaluate(score, wind, dist, move));
}

float GameDentargBase::CalAiOneShootResult() const {
    return Random::Float(GetCurAiMatch().minScore, GetCurAiMatch().maxScore);
}

// After a match

void GameDentargBase::BalanceEvaluate(bool result) {
    const int evaluation = CalMatchEvaluate(std::accumulate(evaluateRecord.begin(), evaluateRecord.end(), 0));
    CheckBestEvaluate(evaluation);
    UpdateAvgEvaluate(evaluation);
    // Only a win can raise the best level, while the evaluations count either way.
    if (result) CheckBestLev(evaluation);
    UpdatePlayWin(result);
    SaveRecords();
}

void GameDentargBase::CheckBestEvaluate(int evaluation) {
    Here(bestEvaluate) = std::max(Here(bestEvaluate), evaluation);
}

void GameDentargBase::UpdateAvgEvaluate(int evaluation) {
    const bool isWeak =
        static_cast<float>(Here(avgEvaluate)) * kWeakMatchShare > static_cast<float>(evaluation);
    // With an average of 100, an evaluation of 39 is dropped and 40 still counts. Tables of three
    // arenas or fewer take in every match.
    if (isWeak && aiMatchDatas.size() > 3) return;
    // The cap on the weight lets old matches fade instead of freezing the average. An average of
    // 100 over 4 matches and a new 150 give (400 + 150) / 5 = 110, if the cap allows a weight of
    // 4.
    const int weight = std::clamp(Here(avgEvaluateCount), 0, GameConfig::avgEvaluateTotal - 1);
    Here(avgEvaluate) = static_cast<int>((int64_t{Here(avgEvaluate)} * weight + evaluation) / (weight + 1));
    Here(avgEvaluateCount) = weight + 1;
}

void GameDentargBase::CheckBestLev(int evaluation) {
    // Beating the rival is not enough: the player must also have shot as well as that level is
    // rated.
    if (evaluation >= GetCurAiMatch().minEvaluate) Here(bestLev) = std::max(Here(bestLev), curAiLev);
}

void GameDentargBase::UpdatePlayWin(bool result) {
    int& streak = Here(winStreak);
    // A change of fortune starts the count afresh: a win after -3 gives 1, and a loss after 4
    // gives -1.
    streak = result ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1;
    if (result) ++Here(winCount);
    // ResetAiData has already counted this match in playCount, so winning the very first one gives
    // 1 / 1.
    Here(winRate) = static_cast<float>(Here(winCount)) / static_cast<float>(Here(playCount));
}

}  // namespace game
