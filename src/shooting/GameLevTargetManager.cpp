/*
 * Holds the goals of the current level and counts the progress made towards them. ResetTargetData
 * copies the level and must run first, because the records and passed flags are sized from its
 * goals. During play the hit and miss calls update the records, and the IsPass and IsFailed checks
 * compare them with passData. At the end the stars are counted before the gold is balanced, since
 * the award depends on them. The text functions at the bottom turn a goal into words and change no
 * state.
 */
#include "shooting/GameLevTargetManager.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/PublicFunction.h"
#include "modes/mission/MissionDataManager.h"
#include "shooting/SpecicalTargetData.h"

namespace game {
namespace {

using enum GameTargetType;
using Goal = GameTargetData;

/// Calls `update(goal, progress)` for each goal.
template <class Update>
void UpdateGoals(Update update) {
    // Goal i and record i belong together, so both lists must have the same length and order.
    const auto& goals = GameLevTargetManager::gameTargetList;
    for (size_t i = 0; i < goals.size(); ++i) update(goals[i], GameLevTargetManager::gameTargetRecord[i]);
}

void CountOne(GameTargetType type) {
    // The comparison adds 1 for a goal of that type and 0 for the others. Two goals of the same
    // type both advance.
    UpdateGoals([&](const Goal& goal, int& progress) { progress += goal.type == type; });
}

/// A level has gifts or bottles, never both, so either kind of hit serves either kind of goal.
void CountColorHit(int color) {
    UpdateGoals([&](const Goal& goal, int& progress) {
        progress += (goal.type == hitColorGift || goal.type == hitColorBottle) && goal.condData == color;
    });
}

int WithArrowBonus(float share, int gold) {
    // The worn bonus and the share are multiplied before rounding down: a bonus of 1.5, a share of
    // 0.875 and 100 gold give 131.25, so 131 is paid.
    return SaturatingInt(
        std::floor(EquipDataManager::GetPropAdd(PropType::bounds) * share * static_cast<float>(gold)));
}

std::string_view GiftColor(int color) {
    // A colour that is neither blue nor purple reads as red, so unknown numbers still get a word.
    switch (static_cast<GiftTargetType>(color)) {
        case GiftTargetType::blue: return "blue";
        case GiftTargetType::purple: return "purple";
        default: return "red";
    }
}

std::string_view BottleColor(int color) {
    switch (static_cast<BottleTargetType>(color)) {
        case BottleTargetType::red: return "red";
        case BottleTargetType::green: return "green";
        default: return "blue";
    }
}

}  // namespace

// Without a current level it falls back to an empty one with no goals, which keeps the lists and
// counts consistent.
void GameLevTargetManager::ResetTargetData() {
    const GameLevData* level = GameDataManager::GetGameLevData();
    gameLevData = level ? *level : GameLevData{};
    gameTargetList = gameLevData.gameTargetList;
    passNeedStar = targetCount = static_cast<int>(gameTargetList.size());
    // assign drops the old contents, so progress from the previous level does not leak into this
    // one.
    gameTargetRecord.assign(targetCount, 0);
    isPass.assign(targetCount, false);
    award = expAward = 0;
    starCount = 0;
    result = false;
}

// One arrow can serve several goals in different ways. An arrow of 9 points adds 9 to a points
// goal and 1 to a goal of 8 or more, but nothing to a goal of exactly 8.
void GameLevTargetManager::CheckChangeTargetRecWithRing(int rings) {
    UpdateGoals([&](const Goal& goal, int& progress) {
        switch (goal.type) {
            case RequireSocre:
            case JustSocre:
            case RushShoot: progress += rings; break;
            case MoreTanRings: progress += rings >= goal.condData; break;
            case AtRing: progress += rings == goal.condData; break;
            default: break;
        }
    });
}

void GameLevTargetManager::CheckChangeTargetRecOutObj() {
    CountOne(MissArrowLessThan);
}

void GameLevTargetManager::CheckChangeTargetRecHitSomeThing() {
    CountOne(HitBullEye);
}

void GameLevTargetManager::CheckHitColorGift(int color) {
    CountColorHit(color);
}

void GameLevTargetManager::CheckHitColorBottle(int color) {
    CountColorHit(color);
}

void GameLevTargetManager::CheckGiftLeft(int count) {
    UpdateGoals([&](const Goal& goal, int& progress) {
        // Stores the number still on the table instead of adding to it, as the caller passes the
        // present count.
        if (goal.type == giftNotMoreThan || goal.type == bottleNotMoreThan) progress = count;
    });
}

float GameLevTargetManager::GetPercentData(int index) {
    // at() throws on an index outside the list, so the caller must pass a goal that exists.
    return static_cast<float>(gameTargetRecord.at(index));
}

bool GameLevTargetManager::IsPassTarget(int targetNum, bool isFinishGame) {
    const Goal& goal = GetTargetConf(targetNum);
    const int progress = gameTargetRecord[targetNum];
    switch (goal.type) {
        // Staying below the limit can be judged only at the end; before that a later arrow could
        // still miss. With a passData of 3, two misses pass and three do not.
        case MissArrowLessThan: return isFinishGame && progress < goal.passData;
        // Can be met and then lost again: at a passData of 50, a total of 50 passes and 51 does
        // not.
        case JustSocre: return progress == goal.passData;
        case giftNotMoreThan:
        case bottleNotMoreThan: return progress < goal.passData;
        default: return progress >= goal.passData;
    }
}

// Optional goals are skipped here, though they still earn stars. A level without necessary goals
// counts as passed.
bool GameLevTargetManager::IsPassThisLev(bool isFinishGame) {
    for (int i = 0; i < targetCount; ++i) {
        if (gameTargetList[i].isNecessary && !IsPassTarget(i, isFinishGame)) return false;
    }
    return true;
}

// Looks for goals that can no longer be met, since misses and points only grow through the hit
// calls. Other kinds of goal can still be reached, so they do not fail the level early.
bool GameLevTargetManager::IsFailedThisLev() {
    for (int i = 0; i < targetCount; ++i) {
        const Goal& goal = gameTargetList[i];
        if (!goal.isNecessary) continue;
        if (goal.type == MissArrowLessThan && gameTargetRecord[i] >= goal.passData) return true;
        if (goal.type == JustSocre && gameTargetRecord[i] > goal.passData) return true;
    }
    return false;
}

int GameLevTargetManager::GetFinishStar(bool isFinish) {
    int stars = 0;
    // One star for each goal met, optional ones included, so the most stars a level can give is
    // its number of goals.
    for (int i = 0; i < targetCount; ++i) stars += IsPassTarget(i, isFinish);
    return stars;
}

bool GameLevTargetManager::CheckFinishTrainAllTarget(int scores) {
    // Index 2 is the third goal. A level with fewer goals gives null and does not end early this
    // way; with a passData of 80, a total of 80 is enough.
    const Goal* third = ItemAt(gameTargetList, 2);
    return third && scores >= third->passData;
}

bool GameLevTargetManager::CheckGameSuccessAdvance() {
    // Passing false keeps a goal on misses unmet, so a level that needs one cannot be won early.
    return gameLevData.isOverAdvance && IsPassThisLev(false);
}

bool GameLevTargetManager::CheckGameFailedAdvance() {
    return gameLevData.isOverAdvance && IsFailedThisLev();
}

float GameLevTargetManager::GetRushTargetTime() {
    // Reads the level from GameDataManager instead of the copy kept here, so it does not depend on
    // ResetTargetData.
    const GameLevData* level = GameDataManager::GetGameLevData();
    if (!level) return 0;
    // The first timed goal decides; a level without one gives 0 seconds.
    const auto timed = std::ranges::find(level->gameTargetList, RushShoot, &Goal::type);
    return timed == level->gameTargetList.end() ? 0 : static_cast<float>(timed->condData);
}

void GameLevTargetManager::BalanceAwardWhenFinish(bool isSuccess) {
    const bool pays = isSuccess && GameDataManager::gameMode == GameMode::train;
    // One star pays 0.75 of the reward, two pay 0.875 and three pay it in full: 150, 175 or 200 of
    // a reward of 200, before the arrow bonus. starCount must be set by then. Failures and other
    // modes pay 0.
    award = pays ? WithArrowBonus(0.75f + 0.125f * (starCount - 1), gameLevData.reward) : 0;
}

int GameLevTargetManager::BalanceMissionReward(int index) {
    const GameLevData* mission = MissionDataManager::GetCurMissionData(index);
    if (!mission) return 0;
    // The worn bonus raises gold alone; other kinds of reward are paid as written in the mission.
    return mission->awardType == AwardType::gold ? WithArrowBonus(1, mission->reward) : mission->reward;
}

// Gives the wording without passData, so that the number needed can be put after it. A goal of
// type None gives an empty text.
std::string GameLevTargetManager::GetTargetDesc(const GameTargetData& target) {
    const int condition = target.condData;
    switch (target.type) {
        case RequireSocre: return "Minimum point required: ";
        case MissArrowLessThan: return "Missed arrows less than: ";
        case MoreTanRings: return fmt::format("Hit {} point or above: ", condition);
        case HitBullEye: return "Hit The Bull's Eye: ";
        case JustSocre: return "Making the final score to: ";
        case AtRing: return fmt::format("Hit at {} point: ", condition);
        case RushShoot: return fmt::format("Rush in {} seconds,point above:", condition);
        case hitColorGift: return fmt::format("hit {} gift above:", GiftColor(condition));
        case giftNotMoreThan: return "gift on the table less than:";
        case bottleNotMoreThan: return "bottle on the table less than:";
        case hitColorBottle: return fmt::format("hit {} bottle above:", BottleColor(condition));
        default: return {};
    }
}

// Gives the whole sentence with the number needed. Some kinds reuse GetTargetDesc and others have
// their own wording, so a change to the shared texts shows up here too.
std::string GameLevTargetManager::GetTargetDescForMission(const GameTargetData& target) {
    const int condition = target.condData;
    const int needed = target.passData;
    switch (target.type) {
        case RequireSocre:
        case MissArrowLessThan:
        case MoreTanRings:
        case HitBullEye:
        case JustSocre:
        // These texts end in a space, so the number is appended directly: "Hit 8 point or above:
        // 5".
        case AtRing: return GetTargetDesc(target) + ToText(needed);
        case RushShoot: return fmt::format("Rush point above {} in {} seconds", needed, condition);
        // The shared text ends in a colon without a space, so the format adds one: "hit blue gift
        // above: 3".
        case hitColorGift: return fmt::format("{} {}", GetTargetDesc(target), needed);
        case giftNotMoreThan: return fmt::format("no more than {} gift on the table", needed);
        case bottleNotMoreThan: return fmt::format("no more than {} bottle left", needed);
        case hitColorBottle:
            if (BottleColor(condition) == "red") return fmt::format("hit red boottle above: {}", needed);
            return fmt::format("{} {}", GetTargetDesc(target), needed);
        default: return {};
    }
}

}  // namespace game
