/*
 * Runs the computer players of a challenge and keeps their standing in static lists. PrepareField
 * builds the field around the player's level; then InitDataForNewRound opens each round, and
 * RefreshRoundArrowData shoots one arrow for everyone still in, moves them up the standing and
 * sets the flags for the end of round and game. aiPlayerList is indexed by id, while sortResult
 * holds ids by rising total and uncomplPlayers the ids still shooting.
 */
#include "modes/challenge/AIChallegeDataManager.h"

#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/PublicFunction.h"

namespace game {
namespace {

constexpr int kPlayers = AIChallegeDataManager::playerCount;
constexpr int kStrongPlayers = kPlayers / 10;
// Taken as a remainder, so the groups add up whatever the rounding: 100 players make 10 strong, 40
// weak and 50 left at the player's level.
constexpr int kWeakPlayers = kPlayers - kStrongPlayers - kPlayers / 2;
constexpr int kTopLevel = std::ssize(GameConfig::challegeLevValue);

int TotalOf(int id) {
    return AIChallegeDataManager::GetAiPlayerData(id).aiChallengeData.totalRings;
}

std::vector<int> DrawDistinctIds(int count) {
    std::vector<int> ids;
    // Repeated ids are drawn again, so the loop ends only if count is no more than kPlayers.
    while (std::ssize(ids) < count) {
        if (const int id = Random::Range(0, kPlayers); !Contains(ids, id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

void AIChallegeDataManager::InitAiData() {
    // GeneralAiPlayer appends, so the lists must be empty for an id to match its index.
    aiPlayerList.clear();
    sortResult.clear();
    uncomplPlayers.clear();
    isRoundArrowCompelete = isRoundCompelete = isGameOver = isChallengeAIReady = false;
    curRoundArrows = 0;
}

void AIChallegeDataManager::GeneralAiPlayer() {
    for (int id = 0; id < playerCount; ++id) {
        aiPlayerList.emplace_back().InitData(id);
        sortResult.push_back(id);
        uncomplPlayers.push_back(id);
    }
}

void AIChallegeDataManager::GeneralAiPlayerByLev(int ring) {
    const int level = GetPlayerLev(ring);
    GeneralAiPlayer();
    for (AIPlayer& player : aiPlayerList) player.level = std::min(level, kTopLevel - 1);

    // One draw serves both groups, so nobody is picked as strong and weak at once. At level 5,
    // well below the top, the strong get 6, the weak 3 or 4, and the rest 5.
    const std::vector<int> chosen = DrawDistinctIds(kStrongPlayers + kWeakPlayers);
    for (int i = 0; i < std::ssize(chosen); ++i) {
        aiPlayerList[chosen[i]].level = i < kStrongPlayers
                                            ? std::min(level + 1, kTopLevel)
                                            : Random::Between(std::max(1, level - 2), std::max(1, level - 1));
    }
}

void AIChallegeDataManager::PrepareField(int ring) {
    InitAiData();
    GeneralAiPlayerByLev(ring);
    for (AIPlayer& player : aiPlayerList) player.InitLevData();
    isChallengeAIReady = true;
}

void AIChallegeDataManager::InitDataForNewRound() {
    curRoundArrows = 0;
    isRoundCompelete = false;
    for (const int id : uncomplPlayers) aiPlayerList[id].RefreshAiRoundData();
    // RefreshRoundArrowData reads the arrow count through this, so a round has to be opened before
    // its first arrow.
    gameLevData = GameDataManager::GetGameLevData();
}

void AIChallegeDataManager::RefreshRoundArrowData() {
    ++curRoundArrows;
    for (const int id : uncomplPlayers) {
        AIPlayer& player = aiPlayerList[id];
        player.SimulateOneShoot();
        MerchOneRstToSortList(id);
        if (player.aiChallengeData.isFinish) player.aiChallengeData.curArrowRing = 0;
    }
    // Done after the loop, since erasing inside it would upset the iteration.
    std::erase_if(uncomplPlayers, [](int id) { return aiPlayerList[id].aiChallengeData.isFinish; });

    isRoundArrowCompelete = true;
    if (curRoundArrows >= gameLevData->arrowCount) isRoundCompelete = true;
    if (uncomplPlayers.empty() || (isRoundCompelete && ChallengeDataManager::IsLastRound()))
        isGameOver = true;
}

void AIChallegeDataManager::MerchOneRstToSortList(int id) {
    const auto place = std::ranges::find(sortResult, id);
    // Expects the others to be in order and this total to have grown, if it changed. With 10, 20,
    // 30 and 40, a first player rising to 30 moves past 20 and stops below the equal 30.
    const auto notPassed =
        std::find_if(place + 1, sortResult.end(), [id](int other) { return TotalOf(other) >= TotalOf(id); });
    std::rotate(place, place + 1, notPassed);
}

int AIChallegeDataManager::GetRank(int rings) {
    const int count = static_cast<int>(sortResult.size());
    // The best total comes last: among 100, position 99 gives rank 1, and a search result of -1
    // gives 101.
    return count - BinarySearchOrder(rings, 0, count - 1);
}

int AIChallegeDataManager::BinarySearchOrder(int rings, int low, int high) {
    const auto totalAt = [](int position) { return TotalOf(sortResult.at(position)); };
    const int last = static_cast<int>(sortResult.size()) - 1;
    while (true) {
        const int mid = (low + high) / 2;
        if (totalAt(mid + 1) < rings) {
            low = mid + 2;
            if (low >= last) return rings < totalAt(low) ? last - 1 : last;
        } else if (totalAt(mid) > rings) {
            if (low + high < 4) return -1;
            high = mid - 1;
        } else {
            return mid;
        }
    }
}

}  // namespace game
