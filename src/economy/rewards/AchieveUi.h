#pragma once

#include "economy/rewards/RewardData.h"
#include "economy/rewards/TaskTab.h"

namespace game {

/// The tab of achievements: a card for each kind, which turns over to the next level when it is received.
class AchieveUi : public TaskTab {
public:
    Ref<Object> achieveContent;

    void Reload();
    void ClickBtnReceive(int index) override;

private:
    Ref<Object> Content() const override { return achieveContent; }
    int CountToReceive() const override;
    void LoadItem(int index) override;
    void RefreshItem(int index);
    Routine ShowRefreshNewItemDelay(float delay, int index);
    static void SetItemShow(const AchievementData& data, Widget itemShow);
    /// A matter of chance, for the richer awards.
    static bool IsShowVedio(const AchievementData& data);
};

class AchieveItem : public TaskItem {};

}  // namespace game
