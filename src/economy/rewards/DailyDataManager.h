#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards/RewardData.h"

namespace game {

/// The day's tasks: five drawn at random, and a sixth for receiving the awards of those five. The panels pay
/// the awards. A *slot* is a task's place in order of kind; a *show index* its place on screen. The sixth is
/// last in both.
class DailyDataManager {
public:
    static constexpr int dailyCount = 6;
    static inline int dailyCompleteCount = 0;

    /// The day turns only here, at start-up.
    static void Init();

    /// Counts progress; a kind that was not drawn today is ignored.
    static void AddCompPercetCount(TaskType type, int count);
    static int GetCompPercetCount(TaskType type);
    static bool IsTaskComplete(TaskType type);
    /// Progress alone completes nothing: these record what has been reached. True if this call recorded it.
    static bool CheckCompleteTask(TaskType type);
    static void CheckComplete();
    static void CompleteTask(int slot, TaskType type);
    static void ReceiveTask(int showIndex);
    static void SetAllReceive();

    static int GetCanReceiveCount();
    static int GetCompleteCount();
    static int GetReceiveCount();
    static bool GetTaskBitmap(int slot);
    static bool GetTaskReceiveBitMap(int slot);
    static TaskStatus GetTaskStatus(int slot);
    static TaskStatus GetShowTaskStatus(int showIndex);

    // Null when there is no such task
    static const DailyData* GetDailyData(int id);
    static const DailyData* GetDailyDataShow(int showIndex);
    static const DailyData* GetDailyDataInUse(int slot);
    static const DailyData* GetDailyDataWithType(TaskType type);
    /// The kind's slot; -1 when it was not drawn today.
    static int GetIndexOfCurTasks(TaskType type);

    /// Completed tasks first, then open ones, then those received.
    static void ResetDailyShowOrder();
    /// The kind's analytics label.
    static std::string_view GetDailyTypeString(TaskType type);

private:
    static constexpr int typeCount = 7;

    static void GrpByType();
    /// Begins a new day if one is due, or else takes up the stored one.
    static void CheckRefreshDailyTask();
    static void CalCompleteCount();
    static void AssignDailyTask();
    static bool LoadAssignedTasks();
    static void LoadCompPercent();
    static void RefreshDailyTask();
    static int SlotAtShowIndex(int showIndex);

    static inline std::vector<DailyData> dailyDatas;
    static inline std::array<std::vector<int>, typeCount> dailyGrpByType;
    static inline std::vector<int> dailyInuse;  ///< Row ids by slot.
    static inline std::vector<int> dailyShowOrder;
    static inline std::vector<int> completePercent;
    static inline std::vector<int> completeBitmap;
    static inline std::vector<int> receiveBitmap;
};

}  // namespace game
