/*
 * Models the simulated rival: how strong each opponent in the table is, how well each arrow lands
 * and whether it plays up during the match. Strength is worked out from the arena table, which
 * therefore has to be loaded first. Single shots start from the base class's draw and are then
 * sometimes spoiled, depending on whether isWin is set.
 */
#include "modes/classic/ClassicDentargMatch.h"

#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"
#include "modes/classic/ClassicDataManager.h"

namespace game {
namespace {

/// A match's evaluation is this many times that of its average arrow.
constexpr int kEvaluationScale = 100;
constexpr int kPlainRivalPercent = 85;

}  // namespace

ClassicDentargMatch& ClassicDentargMatch::GetInstance() {
    static ClassicDentargMatch instance;
    return instance;
}

std::vector<DentargAiData> ClassicDentargMatch::LoadAiMatchDatas() const {
    return JsonUtil::ParseClassicAiMatchADatas();
}

int ClassicDentargMatch::GetCurLevel() const {
    return ClassicDataManager::curLevel;
}

const ArenaData& ClassicDentargMatch::GetArena(int gameLev) const {
    // Levels count from 1. One outside the table makes at() throw.
    return ClassicDataManager::classicSoloDatas.at(gameLev - 1);
}

void ClassicDentargMatch::CalAiEvaluate() {
    const std::vector<ClassicSoloData>& arenas = ClassicDataManager::GetClassicSoloDatas();
    // Stops at the shorter table, so rows without a counterpart are left alone.
    for (size_t i = 0; i < std::min(aiMatchDatas.size(), arenas.size()); ++i) {
        // The second set stands for the whole match.
        const ClassicRoundData& set = arenas[i].roundDatas.at(1);
        const float wind = (set.maxWind + set.minWind) * 0.5f;
        for (GameAiMatch& rival : aiMatchDatas[i].matchData) {
            // Weighted towards the weaker end: a range of 6 to 9 gives 6.9.
            const float score = 0.7f * rival.minScore + 0.3f * rival.maxScore;
            rival.minEvaluate = CalAiLevEvaluate(score, wind, set.distBridle, 0, 0, 0);
        }
    }
}

int ClassicDentargMatch::CalAiLevEvaluate(float score, float wind, float distance, float move,
                                          float /*shootInterval*/, float /*totoalTime*/) const {
    return SaturatingInt(CalArrowValue(score, wind, distance, move) * kEvaluationScale);
}

int ClassicDentargMatch::CalMatchEvaluate(int sum) const {
    // Multiplying first keeps the hundredths in integer division: 45 over 6 arrows gives 750, not
    // 700. No arrows gives 0.
    return arrowCount == 0 ? 0 : sum * kEvaluationScale / arrowCount;
}

void ClassicDentargMatch::GeneralAiBehavio(bool isAiWin) {
    // Reset first, so that nothing carries over from the last match.
    behavio = AiBehavior::normal;
    if (Random::Range(0, 100) < kPlainRivalPercent) return;
    if (isAiWin) {
        // Two of eight draws lead to a provocation, so each kind turns up in about 2 of 100
        // matches that the rival is to win.
        const int draw = Random::Between(0, 7);
        if (draw == 0) behavio = AiBehavior::winWithProvocation;
        if (draw == 3) behavio = AiBehavior::winWithProvocationAhead;
    } else if (Random::Between(0, 1) == 0) {
        behavio = AiBehavior::loseGiveUp;
    }
}

float ClassicDentargMatch::CalAiOneShootResult() const {
    const float precision = GameDentargBase::CalAiOneShootResult();
    // One arrow in eight loses between half a ring and a whole one.
    if (isWin) return Random::Between(0, 7) == 1 ? precision - Random::Float(0.5f, 1) : precision;
    // Otherwise only arrows within a ring of the maximum can be spoiled, one in four of them. With
    // a maximum of 9.5, 8.8 qualifies and 8.4 does not.
    const bool isNearItsBest = precision > GetCurAiMatch().maxScore - 1;
    return isNearItsBest && Random::Between(0, 3) == 1 ? precision - Random::Float(0.7f, 2) : precision;
}

float ClassicDentargMatch::CalAiDecvShootResult() const {
    // A minScore of 9 is raised to 10.2 here, so the arrow lands close to the centre.
    if (isWin) return Random::Float(std::max(GetCurAiMatch().minScore, 10.2f), 10.95f);
    // Calls the base draw directly, which leaves out the deductions made above.
    return GameDentargBase::CalAiOneShootResult();
}

}  // namespace game
