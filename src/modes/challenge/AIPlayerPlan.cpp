// Plans a simulated player's run backwards from a total: how many arrows, how many of them win arrows back,
// what the others score, and their order.
#include <numeric>

#include "foundation/Game.h"
#include "foundation/GameConfig.h"
#include "modes/challenge/AIPlayer.h"
#include "modes/challenge/ChallengeDataManager.h"

namespace game {
namespace {

const int kStartArrows = GameConfig::challengeArrowCount;
/// A miss, here, is any arrow that wins none back: it is 2 to 10 rings short of a ten.
constexpr int kLeastLoss = 2;
constexpr int kMostLoss = 10;

/// What a plan has to account for.
struct Budget {
    int arrows;
    int shortfall;  ///< Rings short of a ten with every arrow.

    int ArrowsToWin() const { return arrows - kStartArrows; }
    /// Such a player may end with arrows in hand.
    bool LastsTheRun() const { return arrows == ChallengeDataManager::fullArrowCounts; }
};

/// The results of a plan, not yet in order.
struct Pool {
    int nines = 0, tens = 0, perfects = 0;
    std::vector<int> misses;

    int ScoringCount() const { return nines + tens + perfects; }
};

/// Where the bounds cross, the upper one holds.
int DrawBetween(int low, int high) {
    return low < high ? Random::Between(low, high) : high;
}

int DrawTotal(int level) {
    const auto& thresholds = GameConfig::challegeLevValue;
    return Random::Range(level > 1 ? thresholds.at(level - 2) : 0, thresholds.at(level - 1));
}

Budget DrawBudget(int total) {
    const int spare =
        total < ChallengeDataManager::fullRings - 3 ? Random::Between(1, 4) : Random::Between(0, 2);
    const int wanted = (total + 9) / 10 + spare;
    const int most = ChallengeDataManager::fullArrowCounts;
    const int arrows = wanted > most ? most : std::max(wanted, kStartArrows);
    return {arrows, 10 * arrows - total};
}

int DrawScoringCount(Budget budget) {
    const int toWin = budget.ArrowsToWin();
    const int fewest = std::max((toWin + 1) / 2, budget.arrows - budget.shortfall / kLeastLoss);
    const int most =
        budget.LastsTheRun() ? std::max(toWin, budget.arrows - budget.shortfall / kMostLoss) : toWin;
    return DrawBetween(fewest, most);
}

/// Divides the scoring arrows into the three kinds.
Pool SplitScoring(Budget budget, int scoring) {
    const int missCount = budget.arrows - scoring;
    // With this many nines and tens, the bull's-eyes win back exactly the arrows needed.
    const int exact = 2 * scoring - budget.ArrowsToWin();
    const int fewest = budget.LastsTheRun() ? 0 : exact;
    const int most = budget.LastsTheRun() ? std::min(exact, scoring) : exact;

    int nines = 0;
    int ninesAndTens = 0;
    if (const int unabsorbed = budget.shortfall - kMostLoss * missCount; unabsorbed > 0) {
        nines = std::min(unabsorbed, most);
        ninesAndTens = DrawBetween(nines, most);
    } else {
        ninesAndTens = fewest == most
                           ? most
                           : DrawBetween(fewest, std::min(most, budget.shortfall - kLeastLoss * missCount));
        nines = DrawBetween(0, ninesAndTens);
    }
    return {.nines = nines, .tens = ninesAndTens - nines, .perfects = scoring - ninesAndTens};
}

/// Shares `shortfall` out among the misses, as far as they can take it.
std::vector<int> DrawMisses(int count, int shortfall) {
    std::vector<int> misses;
    for (int later = count - 1; later >= 0; --later) {
        const int least = std::clamp(shortfall - kMostLoss * later, kLeastLoss, kMostLoss);
        const int most = std::min(kMostLoss, shortfall - kLeastLoss * later);
        const int loss = most > least ? Random::Between(least, most) : least;
        misses.push_back(10 - loss);
        shortfall -= loss;
    }
    return misses;
}

Pool DrawPool(Budget budget) {
    const int scoring = DrawScoringCount(budget);
    const int missCount = budget.arrows - scoring;
    Log::Info("realAddCount = :{}", scoring);
    Log::Info("notAddCount = :{}", missCount);

    Pool pool = SplitScoring(budget, scoring);
    pool.misses = DrawMisses(missCount, budget.shortfall - pool.nines);
    if (std::min({pool.nines, pool.tens, pool.perfects, missCount}) < 0) {
        Log::Warning("error, lastNine or lastTen or lastPerf or lastFault is small than 0");
        for (int* count : {&pool.nines, &pool.tens, &pool.perfects}) *count = std::max(*count, 0);
    }
    return pool;
}

int TakeScoringArrow(Pool& pool) {
    // The misses' share of the draw goes to a scoring arrow too.
    const int missCount = static_cast<int>(pool.misses.size());
    const int draw = Random::Range(0, missCount + pool.ScoringCount()) - missCount;
    const int kind = draw < 0 ? AIPlayer::GetAddType(pool.nines, pool.tens, pool.perfects)
                              : (draw >= pool.nines) + (draw >= pool.nines + pool.tens);
    --*std::array{&pool.nines, &pool.tens, &pool.perfects}[kind];
    return 9 + kind;
}

int TakeMiss(Pool& pool) {
    const auto miss = pool.misses.begin() + Random::Range(0, static_cast<int>(pool.misses.size()));
    const int result = *miss;
    pool.misses.erase(miss);
    return result;
}

/// The scoring arrows come first, so that nobody runs out of arrows before the plan's end.
std::vector<int> Order(Pool pool) {
    std::vector<int> results;
    while (pool.ScoringCount() > 0) results.push_back(TakeScoringArrow(pool));
    while (!pool.misses.empty()) results.push_back(TakeMiss(pool));
    return results;
}

}  // namespace

void AIPlayer::InitLevData() {
    arrowRst.clear();
    if (level > std::ssize(GameConfig::challegeLevValue)) return;
    preTotalRings = DrawTotal(level);
    Log::Info("preTotalRings={}", preTotalRings);

    arrowRst = Order(DrawPool(DrawBudget(preTotalRings)));
    preTotalArrowCount = static_cast<int>(arrowRst.size());
    const auto addRings = [](int sum, int result) { return sum + std::min(result, 10); };
    Log::Info("id :{} realTotalRings = :{}", id,
              std::accumulate(arrowRst.begin(), arrowRst.end(), 0, addRings));
}

int AIPlayer::GetAddType(int nines, int tens, int perfects) {
    const int wish = Random::Range(0, 3);
    if (wish == 0 && nines > 0) return 0;
    if (wish <= 1 && tens > 0) return 1;
    if (wish == 1 && nines > 0) return 0;
    if (perfects > 0) return 2;
    return tens > 0 ? 1 : 0;
}

}  // namespace game
