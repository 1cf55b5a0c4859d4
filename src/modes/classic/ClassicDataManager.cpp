/*
 * Loads the arena table, shortens sets that lie too far out for their scenery, and keeps the state
 * of the current match in static members shared with the controller and the opponent model. Points
 * are stored by set, shoot-off distances by shooting order, and a set is decided by comparing one
 * or the other. The table has to be loaded and curLevel chosen before a match begins. The order of
 * play must be drawn before any distance is stored, because it decides whose slot is whose.
 */
#include "modes/classic/ClassicDataManager.h"

#include <limits>

#include "foundation/GameDataManager.h"
#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stored.h"
#include "modes/classic/ClassicDentargMatch.h"

namespace game {
namespace {

using Match = ClassicDataManager;

/// Whatever the table says.
constexpr int kFirstSetArrows = 2;

// Sets count from 1 and slots from 0. All shoot-offs share the last slot, where points may pile up
// but do not affect the result. A gameRound out of range makes at() throw.
int& PointsInSet(bool isSelf) {
    return (isSelf ? Match::selfScore : Match::otherScore).at(Match::gameRound - 1);
}

// Slot 0 belongs to whoever opens. If the rival opens, the player's distance is in slot 1. The
// current arena must exist, as it is not checked for null.
float& Distance(bool isSelf) {
    const bool playerOpens = Match::GetCurClassicData()->self == 1;
    return Match::extraDist[isSelf == playerOpens ? 0 : 1];
}

/// The higher the better: points in a set, nearness to the centre in a shoot-off.
float Merit(bool isSelf) {
    if (Match::gameRound < Match::kShootOff) return static_cast<float>(PointsInSet(isSelf));
    const float distance = Distance(isSelf);
    // Negating kNoHit would give 1 and beat every real hit, so a miss gets the lowest value
    // instead. Two misses are equal and draw.
    return distance == Match::kNoHit ? std::numeric_limits<float>::lowest() : -distance;
}

}  // namespace

void ClassicDataManager::LoadLocalData() {
    lastGameLev = Settings::GetInt("LastClassicGameLev", 1);
}

void ClassicDataManager::InitClassicData() {
    classicSoloDatas = JsonUtil::parseClassicSoloDatas();
    for (ClassicSoloData& arena : classicSoloDatas) {
        // This only ever shortens: in scene 5 a set at 90 is brought to 78, and one at 60 stays.
        for (ClassicRoundData& set : arena.roundDatas)
            set.distBridle = std::min(set.distBridle, FarthestScoring(arena.scene));
    }
    // The opponent model reads set distances from this table, so it is set up after they have been
    // capped.
    ClassicDentargMatch::GetInstance().InitData();
}

float ClassicDataManager::FarthestScoring(int scene) {
    // Each the last whole metre at which arrows at the centres of both lanes still score: a metre farther,
    // the scenery takes them.
    switch (scene) {
        case 2: return 72;  // The Archery Club.
        case 3:             // The Wild Forest
        case 6:             // and the Ice Castle stay open.
            return std::numeric_limits<float>::infinity();
        case 4: return 69;   // The Summer Flowers.
        case 5: return 78;   // The Maple Grove.
        default: return 74;  // The Training Center, where any other number plays.
    }
}

ClassicSoloData* ClassicDataManager::GetClassicData(int id) {
    return RowById(classicSoloDatas, id);
}

ClassicSoloData* ClassicDataManager::GetCurClassicData() {
    return GetClassicData(curLevel);
}

const ClassicRoundData* ClassicDataManager::GetCurRoundClassicData() {
    const ClassicSoloData* arena = GetCurClassicData();
    return arena ? RowById(arena->roundDatas, gameRound) : nullptr;
}

void ClassicDataManager::GeneneralPlayOrder() {
    // The draw is written into the current arena's own row, so curLevel must be set first.
    GetCurClassicData()->self = GameDataManager::classicPlayCount == 0 ? 1 : Random::Between(1, 2);
}

void ClassicDataManager::SetLastGameLev() {
    Stored::Set("LastClassicGameLev", lastGameLev, curLevel);
}

void ClassicDataManager::InitRoundData() {
    gameRound = 1;
    arrowCount = kFirstSetArrows;
    gameResult = GameResult::fail;
    curPlayerIndex = 0;
    selfScore.fill(0);
    otherScore.fill(0);
    isWin.fill(GameResult::fail);
    extraDist.fill(kNoHit);
}

void ClassicDataManager::ResetRoundData() {
    // Stops at kShootOff, so a repeated shoot-off stays at 4.
    gameRound = std::min(gameRound + 1, kShootOff);
    // Without this, a hit from the previous shoot-off would still count for a shooter who now
    // misses.
    extraDist.fill(kNoHit);
    // Uses the new gameRound. The arena needs a fourth row for the shoot-off, or at() throws.
    arrowCount = GetCurClassicData()->roundDatas.at(gameRound - 1).arrowCount;
}

void ClassicDataManager::RecordScore(bool isSelf, int score) {
    PointsInSet(isSelf) += score;
}

int ClassicDataManager::GetScore(bool isSelf) {
    return PointsInSet(isSelf);
}

void ClassicDataManager::SetExtalDist(bool isSelf, float extralDist) {
    Distance(isSelf) = extralDist;
}

float ClassicDataManager::GetExtalDist(bool isSelf) {
    return Distance(isSelf);
}

GameResult ClassicDataManager::CalRoundResult() {
    const float own = Merit(true);
    const float rival = Merit(false);
    // The comparison is exact, so a draw takes equal points, equal distances or two misses. The
    // result is stored as well as returned.
    return isWin.at(gameRound - 1) = own > rival   ? GameResult::win
                                     : own < rival ? GameResult::fail
                                                   : GameResult::draw;
}

GameResult ClassicDataManager::GetRoundResult() {
    return isWin.at(gameRound - 1);
}

}  // namespace game
