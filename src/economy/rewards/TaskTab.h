#pragma once

#include "screens/UiHelpers.h"

namespace game {

class BottomManager;
class TopUiManager;
class ViewAdvForDouble;

/// A tab of "cvsArchieve": a list of cards (ui/rewards/TaskCard), each a goal with its progress and awards.
class TaskTab : public Component {
public:
    Ref<TopUiManager> topUiManager;
    Ref<BottomManager> bottomManager;
    Ref<ViewAdvForDouble> viewAdvForDouble;
    Ref<Image> imgReceive;  ///< The badge on the tab's button.

    void HideSelf() { object().Hide(); }
    void ClearItemContents();
    void RefreshCanReceiveCountCount();
    /// Pays the card at that place in the list.
    virtual void ClickBtnReceive(int index) = 0;

protected:
    virtual Ref<Object> Content() const = 0;
    virtual int CountToReceive() const = 0;
    virtual void LoadItem(int index) = 0;

    /// Builds the cards anew, next frame, and lets them fly in.
    void LoadItems(int count);
    /// The part of a card that shows and moves; its root only keeps the place.
    Ref<Object> CardFace(int index) const { return Content()->Child(index)->Child(0); }
    void RefreshBadges();
    Routine ShowCompleteDelay(float delay, Widget itemShow);

    static void ShowProgress(Widget itemShow, int progress, int goal);
    /// `Status` is `TaskStatus` or `AchieveStatus`.
    template <class Status>
    static void ShowStatus(Widget itemShow, Status status) {
        SetShown(itemShow, "btmCompleted", status == Status::notComplete);
        SetShown(itemShow, "btnReceive", status == Status::completed);
        SetShown(itemShow, "imgComplete", status == Status::received);
        SetShown(itemShow, "btmReceived", status == Status::received);
    }
    static void FadeToReceived(Widget itemShow);

private:
    Routine LoadItemsDelay(int count);
    void ItemsFlyInOneByOne();
};

/// A card of either tab. Its button works once, until the tab clears `isReceiving`.
class TaskItem : public Component {
public:
    int index = 0;
    bool isReceiving = false;

    void ClickBtnReceive();
};

}  // namespace game
