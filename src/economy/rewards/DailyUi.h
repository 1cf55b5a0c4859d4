#pragma once

#include "economy/rewards/RewardData.h"
#include "economy/rewards/TaskTab.h"

namespace game {

/// The tab of the day's five tasks. The sixth, for receiving them all, has an area of its own with a mark for
/// each of the five.
class DailyUi : public TaskTab {
public:
    Ref<Image> comleteCond;  ///< The sixth task's area.
    Ref<Object> dailyContent;

    void ReLoad();
    void ClickBtnReceive(int index) override;
    /// Works once.
    virtual void ClickAllComplete();

protected:
    virtual void LoadTotal();
    /// After a card's receipt.
    virtual void RefreshTotal();
    /// Once the sixth task is paid: stamps it, records it and offers to double it.
    void FinishAllComplete(const DailyData& data, Widget stamped);

    bool isReceiveAll = false;

private:
    Ref<Object> Content() const override { return dailyContent; }
    int CountToReceive() const override;
    void LoadItem(int index) override;
    void ShowAward(const DailyData& data, Widget itemShow);
    void OfferDouble(const DailyData& data);
    static bool IsShowVedio(const DailyData& data);

    int showReceiveCount = 0;  ///< How many marks are lit.
};

/// The same tab with a plainer area for the sixth task: one button, "btnReceive", with a count on it.
class DailysUi : public DailyUi {
public:
    void ClickAllComplete() override;

private:
    void LoadTotal() override;
    void RefreshTotal() override;
    Ref<Button> TotalButton() const { return ChildOf<Button>(comleteCond, "btnReceive"); }
};

class DailyItem : public TaskItem {};

}  // namespace game
