/*
 * Keeps mission progress as a stored bitmap of completed missions and a stored pool of ids on
 * offer. The list of uncompleted missions is rebuilt from the bitmap at start, and the completion
 * counts are derived from it. Loading has a fixed order: the table gives the bitmap its length,
 * the bitmap gives the uncompleted list, and the pool needs both. A completed mission stays in the
 * pool until its award removes it.
 */
#include "modes/mission/MissionDataManager.h"

#include "foundation/BitMapManager.h"
#include "foundation/GameConfig.h"
#include "foundation/JsonUtil.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stored.h"

namespace game {
namespace {

constexpr int kPoolSize = 5;
constexpr std::string_view kPoolKey = "MissionPool";
constexpr std::string_view kFlagsKey = "mapsetMission";

/// How many of the uncompleted missions a draw may reach: the hard end of the table opens up with progress.
int DrawWindow(int completed, int uncompleted) {
    constexpr struct { int completedBelow, lastRow; } kLimits[] = {{35, 50}, {65, 75}, {90, 100}, {120, 130}};
    for (const auto& limit : kLimits) {
        // The first matching row wins: with 40 completed, 75 - 40 opens the first 35 uncompleted
        // missions. The tightest cases still leave 11, as in 75 - 64, so the window stays larger
        // than the pool.
        if (completed < limit.completedBelow) return std::min(limit.lastRow - completed, uncompleted);
    }
    return uncompleted;
}

void AddOnce(std::vector<int>& pool, int id) {
    if (std::ranges::find(pool, id) == pool.end()) pool.push_back(id);
}

}  // namespace

void MissionDataManager::InitMissionData() {
    missionDatas = JsonUtil::parseMissionDatas("Conf/MissionsData", "missionData");
    BitMapManager::LoadLoacalBitmap(GetMissionCount(), mapsetMission, kFlagsKey);
    uncompeleteMissions.clear();
    for (int id = 0; id < GetMissionCount(); ++id) {
        if (!BitMapManager::GetBitmap(mapsetMission, id)) uncompeleteMissions.push_back(id);
    }
    LoadPool();
    skipMissionCount = std::min(Stored::Count("skipMissionCount"), GetMissionCount());
}

void MissionDataManager::LoadPool() {
    curMissions.clear();
    for (int id : PrefsArrayStore::GetIntList(kPoolKey)) {
        // Stored ids that lie outside the table, repeat, or exceed the pool size are dropped. A
        // shorter pool is kept as it is; only an empty one is drawn anew.
        if (ItemAt(missionDatas, id) && std::ssize(curMissions) < kPoolSize) AddOnce(curMissions, id);
    }
    if (curMissions.empty()) GenerateBitchMission();
}

int MissionDataManager::GenerateBitchMission() {
    const int uncompleted = GetUncompleteMissionCount();
    // Early on, or with five or fewer left, the pool is simply the first missions in table order.
    // This also protects the random draw, which could never end with fewer than five to choose
    // from.
    if (uncompleted <= kPoolSize || GetCompleteCount() < GameConfig::norandomMissionCOunt) {
        curMissions.assign(uncompeleteMissions.begin(),
                           uncompeleteMissions.begin() + std::min(uncompleted, kPoolSize));
    } else {
        GeneralCurMissisonWithLimit(DrawWindow(GetCompleteCount(), uncompleted));
    }
    PrefsArrayStore::SetIntList(kPoolKey, curMissions);
    return static_cast<int>(curMissions.size());
}

void MissionDataManager::GeneralCurMissisonWithLimit(int window) {
    curMissions.clear();
    // A repeated id is not added and the loop draws again, so the window must hold at least
    // `kPoolSize` missions.
    while (std::ssize(curMissions) < kPoolSize)
        AddOnce(curMissions, uncompeleteMissions[Random::Range(0, window)]);
}

int MissionDataManager::GetCurMissionDataId() {
    const int* id = ItemAt(curMissions, curIndex);
    return id ? *id : -1;
}

const GameLevData* MissionDataManager::GetCurMissionData(int index) {
    const int* id = ItemAt(curMissions, index);
    return id ? ItemAt(missionDatas, *id) : nullptr;
}

const GameLevData* MissionDataManager::GetCurMissionLevData() {
    return GetCurMissionData(curIndex);
}

void MissionDataManager::FinishOneMission(int id) {
    BitMapManager::SetBitmap(mapsetMission, id, true, kFlagsKey);
    // Erasing by value keeps the list in rising order, and does nothing if the id has already
    // gone.
    std::erase(uncompeleteMissions, id);
}

void MissionDataManager::CheckMissionFinish(int id) {
    if (!BitMapManager::GetBitmap(mapsetMission, id)) std::erase(uncompeleteMissions, id);
}

void MissionDataManager::RemoveMissionAfterAward(int index) {
    if (!ItemAt(curMissions, index)) return;
    // Later slots move down by one, so an index held from before this call may now mean another
    // mission.
    curMissions.erase(curMissions.begin() + index);
    PrefsArrayStore::SetIntList(kPoolKey, curMissions);
}

void MissionDataManager::SkipAMission() {
    Stored::Set("skipMissionCount", skipMissionCount, skipMissionCount + 1);
}

}  // namespace game
