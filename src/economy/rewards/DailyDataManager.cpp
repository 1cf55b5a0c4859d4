/*
 * Draws a set of tasks for the day, counts progress on them and keeps which are completed and
 * received. A task's slot, its place in dailyInuse, is the key to its progress and to both
 * bitmaps; cards use a separate show order, which SlotAtShowIndex turns back into slots. Init must
 * come first, as it settles the tasks before it derives the show order and the count from them.
 * Adding progress completes nothing by itself: CheckCompleteTask or CheckComplete has to follow.
 */
#include "economy/rewards/DailyDataManager.h"

#include "economy/EconomyTables.h"
#include "engine/storage/Settings.h"
#include "foundation/BitMapManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/PrefsArrayStore.h"
#include "foundation/PublicFunction.h"
#include "foundation/Stamp.h"
#include "platform/UmengTrack.h"

namespace game {
namespace {

constexpr const char* kRefreshTimeKey = "lastDailyTime";
constexpr const char* kTasksKey = "dailyTaskIds";
constexpr const char* kProgressKey = "dailyCompPercent";
constexpr const char* kCompletedKey = "DailyCompleteBitmap";
constexpr const char* kReceivedKey = "DailyReceiveBitmap";

// One slot is set aside for completeDaily; the others hold ordinary tasks.
constexpr int kOrdinaryCount = DailyDataManager::dailyCount - 1;

struct TaskNames {
    std::string_view log, analytics;
};

// Entry i belongs to the kind numbered i + 1, so the order must follow the enum.
constexpr std::array<TaskNames, 7> kTaskNames{{
    {"completeTraining", "playTraining"},
    {"completeClassic", "playClassic"},
    {"completeRush", "playTimemode"},
    {"shootAtRing", "shootAt"},
    {"winGameTimes", "winGame"},
    {"hitEye", "hitEye"},
    {"completeDaily", "allComplete"},
}};

int IndexOfKind(TaskType type) {
    return static_cast<int>(type) - 1;
}

void LogNotDrawn(Log::Level level, TaskType type) {
    const TaskNames* names = ItemAt(kTaskNames, IndexOfKind(type));
    // A kind without an entry is logged by its number.
    const std::string name = names ? std::string(names->log) : ToText(static_cast<int>(type));
    Log::Write(level, "there is no type of data :" + name);
}

/// Into the order of the slots.
std::vector<TaskType> ReorderDailyDataByType(std::vector<TaskType> kinds) {
    // Sorting by number puts completeDaily last. LoadAssignedTasks, ResetDailyShowOrder and
    // SetAllReceive all rely on that place.
    std::ranges::sort(kinds);
    return kinds;
}

int CountSlots(bool (*isSet)(int slot)) {
    int count = 0;
    for (int slot = 0; slot < DailyDataManager::dailyCount; ++slot) count += isSet(slot);
    return count;
}

}  // namespace

void DailyDataManager::Init() {
    dailyDatas = JsonUtil::ParseDailyDatas();
    GrpByType();
    CheckRefreshDailyTask();
    ResetDailyShowOrder();
    CalCompleteCount();
}

void DailyDataManager::CheckRefreshDailyTask() {
    // On this branch the tasks are drawn anew and all progress is cleared; on the other the stored
    // day goes on.
    if (GameDataManager::isNeedRefreshData || CDManager::IsDayRefresh(Stamp::Load(kRefreshTimeKey))) {
        AssignDailyTask();
        RefreshDailyTask();
    } else {
        // Progress is stored by slot, so the slots must keep their tasks all day.
        if (!LoadAssignedTasks()) AssignDailyTask();
        LoadCompPercent();
    }
}

void DailyDataManager::CalCompleteCount() {
    // A full recount from the bitmap, so it must come after the bitmaps are loaded; CompleteTask
    // then adds to it one by one.
    dailyCompleteCount = GetCompleteCount();
}

void DailyDataManager::GrpByType() {
    dailyGrpByType = {};
    for (const DailyData& row : dailyDatas) dailyGrpByType.at(IndexOfKind(row.task)).push_back(row.id);
}

void DailyDataManager::AssignDailyTask() {
    // Kinds are drawn through their rows, so one with more rows comes up more often.
    std::vector<TaskType> candidates;
    for (const DailyData& row : dailyDatas) candidates.push_back(row.task);
    // Put in before the draw, so that it is always among the tasks and its own rows are turned
    // down as duplicates.
    std::vector<TaskType> kinds{TaskType::completeDaily};
    while (std::ssize(kinds) < dailyCount) {
        const int pick = Random::Range(0, std::ssize(candidates));
        if (!Contains(kinds, candidates.at(pick))) kinds.push_back(candidates[pick]);
        // A pick leaves the candidates whether it was taken or not, so no row is tried twice and
        // the loop must end. The table needs rows of at least dailyCount different kinds, or the
        // candidates run out.
        candidates.erase(candidates.begin() + pick);
    }

    dailyInuse.clear();
    for (const TaskType kind : ReorderDailyDataByType(std::move(kinds))) {
        const std::vector<int>& rows = dailyGrpByType[IndexOfKind(kind)];
        // The kind is settled by now; a second draw chooses among its rows, each as likely as the
        // next.
        dailyInuse.push_back(rows.at(Random::Range(0, std::ssize(rows))));
    }
    PrefsArrayStore::SetIntList(kTasksKey, dailyInuse);
}

// Accepts the stored list only if every id is known, the kinds strictly ascend, the length fits
// and completeDaily comes last. Ascending order also rules out a kind drawn twice. After a false,
// dailyInuse still holds the rejected list, so the caller must draw a new one.
bool DailyDataManager::LoadAssignedTasks() {
    dailyInuse = PrefsArrayStore::GetIntList(kTasksKey);
    // Zero lies below the first kind, which is 1, so any valid kind may come first.
    TaskType previous{};
    for (const int id : dailyInuse) {
        const DailyData* row = GetDailyData(id);
        if (!row || row->task <= previous) return false;
        previous = row->task;
    }
    return std::ssize(dailyInuse) == dailyCount && previous == TaskType::completeDaily;
}

void DailyDataManager::LoadCompPercent() {
    completePercent = PrefsArrayStore::GetIntList(kProgressKey);
    // A stored list that is too short is filled up with zeros, and one that is too long is cut;
    // negative entries are then raised to 0.
    completePercent.resize(dailyCount);
    for (int& progress : completePercent) progress = std::max(progress, 0);
    BitMapManager::LoadLoacalBitmap(dailyCount, completeBitmap, kCompletedKey);
    BitMapManager::LoadLoacalBitmap(dailyCount, receiveBitmap, kReceivedKey);
}

void DailyDataManager::RefreshDailyTask() {
    // Stored together with the cleared progress, so that a later start can tell that this day's
    // tasks are already drawn.
    Settings::SetString(kRefreshTimeKey, Stamp::Now());
    BitMapManager::ResetBitMap(dailyCount, completeBitmap);
    BitMapManager::ResetBitMap(dailyCount, receiveBitmap);
    completePercent.assign(dailyCount, 0);
    BitMapManager::SaveLoacalBitmap(completeBitmap, kCompletedKey);
    BitMapManager::SaveLoacalBitmap(receiveBitmap, kReceivedKey);
    PrefsArrayStore::SetIntList(kProgressKey, completePercent);
}

void DailyDataManager::AddCompPercetCount(TaskType type, int count) {
    const int slot = GetIndexOfCurTasks(type);
    // Play reports every kind, drawn today or not, so a miss is only worth an info. The getters
    // below log it as an error.
    if (slot < 0) return LogNotDrawn(Log::Level::info, type);
    // Progress is not capped at the task's goal, only kept from overflowing.
    completePercent[slot] = SaturatingAdd(completePercent[slot], count);
    PrefsArrayStore::SetIntList(kProgressKey, completePercent);
}

int DailyDataManager::GetCompPercetCount(TaskType type) {
    const int slot = GetIndexOfCurTasks(type);
    if (slot >= 0) return completePercent[slot];
    LogNotDrawn(Log::Level::error, type);
    return 0;
}

bool DailyDataManager::IsTaskComplete(TaskType type) {
    // Goes by receipts: the other tasks must have been received, not just completed. The count
    // covers all slots, so it is one higher once this task is received too, hence >=.
    if (type == TaskType::completeDaily) return GetReceiveCount() >= kOrdinaryCount;
    const int slot = GetIndexOfCurTasks(type);
    if (slot >= 0) return completePercent[slot] >= GetDailyDataInUse(slot)->passdata;
    LogNotDrawn(Log::Level::error, type);
    return false;
}

bool DailyDataManager::CheckCompleteTask(TaskType type) {
    const int slot = GetIndexOfCurTasks(type);
    if (slot < 0) {
        Log::Error("GetIndexOfCurTasks failed, index={}", slot);
        return false;
    }
    // True is returned only by the call that completes the task. The bit is tested first, so a
    // task is counted and reported once, however often this runs.
    if (GetTaskBitmap(slot) || !IsTaskComplete(type)) return false;
    CompleteTask(slot, type);
    return true;
}

void DailyDataManager::CheckComplete() {
    // The ids were drawn from the table or checked against it on loading, so the row is not tested
    // for null.
    for (const int id : dailyInuse) CheckCompleteTask(GetDailyData(id)->task);
}

void DailyDataManager::CompleteTask(int slot, TaskType type) {
    ++dailyCompleteCount;
    BitMapManager::SetBitmap(completeBitmap, slot, true, kCompletedKey);
    UmengTrack::Track(UmengTrack::dailyTask, 0, GetDailyTypeString(type), "complete");
}

// Takes the place of a card, not a slot. It marks and reports the receipt but neither pays the
// awards nor checks that the task is completed; both are up to the caller.
void DailyDataManager::ReceiveTask(int showIndex) {
    const int slot = SlotAtShowIndex(showIndex);
    if (slot < 0) return Log::Error("GetIndexOfCurTasks failed, index = {}", slot);
    BitMapManager::SetBitmap(receiveBitmap, slot, true, kReceivedKey);
    UmengTrack::Track(UmengTrack::dailyTask, 0, GetDailyTypeString(GetDailyDataInUse(slot)->task), "receive");
}

void DailyDataManager::SetAllReceive() {
    // The show order ends with completeDaily, so despite the name this marks that one task alone.
    ReceiveTask(dailyCount - 1);
}

int DailyDataManager::GetCanReceiveCount() {
    // Right as long as only completed tasks are received, which ReceiveTask does not test.
    return GetCompleteCount() - GetReceiveCount();
}

int DailyDataManager::GetCompleteCount() {
    return CountSlots(GetTaskBitmap);
}

int DailyDataManager::GetReceiveCount() {
    return CountSlots(GetTaskReceiveBitMap);
}

bool DailyDataManager::GetTaskBitmap(int slot) {
    return BitMapManager::GetBitmap(completeBitmap, slot);
}

bool DailyDataManager::GetTaskReceiveBitMap(int slot) {
    return BitMapManager::GetBitmap(receiveBitmap, slot);
}

TaskStatus DailyDataManager::GetTaskStatus(int slot) {
    // Completion is tested first, so a receipt bit without it has no effect.
    if (!GetTaskBitmap(slot)) return TaskStatus::notComplete;
    return GetTaskReceiveBitMap(slot) ? TaskStatus::received : TaskStatus::completed;
}

TaskStatus DailyDataManager::GetShowTaskStatus(int showIndex) {
    const int slot = SlotAtShowIndex(showIndex);
    if (slot >= 0) return GetTaskStatus(slot);
    Log::Error("GetShowTaskStatus failed");
    return TaskStatus::notComplete;
}

const DailyData* DailyDataManager::GetDailyData(int id) {
    return RowById(dailyDatas, id);
}

const DailyData* DailyDataManager::GetDailyDataShow(int showIndex) {
    // An unknown place gives slot -1, and that leads to null.
    return GetDailyDataInUse(SlotAtShowIndex(showIndex));
}

const DailyData* DailyDataManager::GetDailyDataInUse(int slot) {
    const int* id = ItemAt(dailyInuse, slot);
    return id ? GetDailyData(*id) : nullptr;
}

const DailyData* DailyDataManager::GetDailyDataWithType(TaskType type) {
    const DailyData* task = GetDailyDataInUse(GetIndexOfCurTasks(type));
    if (!task) LogNotDrawn(Log::Level::info, type);
    return task;
}

int DailyDataManager::GetIndexOfCurTasks(TaskType type) {
    for (int slot = 0; slot < std::ssize(dailyInuse); ++slot) {
        if (GetDailyDataInUse(slot)->task == type) return slot;
    }
    // A kind that was not drawn today has no slot. Kinds are unique in dailyInuse, so the first
    // match above is the only one.
    return -1;
}

int DailyDataManager::SlotAtShowIndex(int showIndex) {
    const int* id = ItemAt(dailyShowOrder, showIndex);
    // The show order holds ids, not slots. With tasks {3, 9, 14} shown as {9, 3, 14}, place 0
    // means id 9 and so slot 1.
    return id ? IndexOf(dailyInuse, *id) : -1;
}

void DailyDataManager::ResetDailyShowOrder() {
    dailyShowOrder.clear();
    // One pass for each status over the ordinary slots, which keep their order within it. The
    // result stands until the next call, so a card keeps its place when its task is received.
    for (const TaskStatus status : {TaskStatus::completed, TaskStatus::notComplete, TaskStatus::received}) {
        for (int slot = 0; slot < kOrdinaryCount; ++slot) {
            if (GetTaskStatus(slot) == status) dailyShowOrder.push_back(dailyInuse.at(slot));
        }
    }
    // The task for the whole day closes the list whatever its status.
    dailyShowOrder.push_back(dailyInuse.back());
}

std::string_view DailyDataManager::GetDailyTypeString(TaskType type) {
    const TaskNames* names = ItemAt(kTaskNames, IndexOfKind(type));
    return names ? names->analytics : "none";
}

}  // namespace game
