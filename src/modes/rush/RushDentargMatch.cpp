/*
 * Sums up a rush rival's strength in one number: the value of its average arrow, times the shots
 * that fit into a race, times kEvaluationScale. CalAiEvaluate does this for the rivals of each
 * arena and reads the arenas from RushDataManager, so they must be loaded first. CalMatchEvaluate
 * puts a sum of arrow values on the same scale.
 */
#include "modes/rush/RushDentargMatch.h"

#include "foundation/GameConfig.h"
#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"
#include "modes/rush/RushDataManager.h"

namespace game {
namespace {

/// A race's evaluation is this many times that of all its arrows.
constexpr int kEvaluationScale = 20;

}  // namespace

RushDentargMatch& RushDentargMatch::GetInstance() {
    static RushDentargMatch instance;
    return instance;
}

std::vector<DentargAiData> RushDentargMatch::LoadAiMatchDatas() const {
    return JsonUtil::ParseRushAiMatchADatas();
}

int RushDentargMatch::GetCurLevel() const {
    return RushDataManager::curLevel;
}

const ArenaData& RushDentargMatch::GetArena(int gameLev) const {
    // Level 1 is row 0; a level outside the table throws.
    return RushDataManager::rushDatas.at(gameLev - 1);
}

void RushDentargMatch::CalAiEvaluate() {
    const std::vector<RushData>& arenas = RushDataManager::GetRushDatas();
    // Stops at the shorter table, so rivals without an arena are passed over.
    for (size_t i = 0; i < std::min(aiMatchDatas.size(), arenas.size()); ++i) {
        const RushData& arena = arenas[i];
        int previous = 0;
        for (GameAiMatch& rival : aiMatchDatas[i].matchData) {
            const float score = (rival.minScore + rival.maxScore) * 0.5f;
            const float interval = (rival.minShootInterval + rival.maxShootInterval) * 0.5f;
            const int evaluation =
                CalAiLevEvaluate(score, arena.minWind, arena.distBridle, arena.bridleMoveCycle, interval,
                                 GameConfig::rushTotalTime);
            // Each level must stand for more than the one below it.
            rival.minEvaluate = evaluation > previous ? evaluation : previous + GameConfig::rushAiEvaAdjust;
            // Carries the adjusted value on: after 1000, a computed 900 becomes 1000 plus
            // rushAiEvaAdjust, and the next rival has to exceed that.
            previous = rival.minEvaluate;
        }
    }
}

int RushDentargMatch::CalAiLevEvaluate(float score, float wind, float distance, float move,
                                       float shootInterval, float totoalTime) const {
    // Only whole shots count: 60 seconds at an interval of 2.5 give 24 shots, at 2.6 they give 23.
    const float shots = std::trunc(totoalTime / shootInterval);
    return SaturatingInt(CalArrowValue(score, wind, distance, move) * shots * kEvaluationScale);
}

int RushDentargMatch::CalMatchEvaluate(int sum) const {
    return sum * kEvaluationScale;
}

float RushDentargMatch::CalAiShootInterval() const {
    return Random::Float(GetCurAiMatch().minShootInterval, GetCurAiMatch().maxShootInterval);
}

}  // namespace game
