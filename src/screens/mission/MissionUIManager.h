#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "foundation/GameTypes.h"
#include "platform/SDKEventType.h"
#include "screens/UiHelpers.h"

namespace game {

class BuyEquipPush;
class EquipUnlockEvent;
class MissionItemManager;
class TopUiManager;

/// The mission list (menus/cvsMissionSelect): a card for each mission of the pool, to start, skip or collect,
/// and the wait for the next pool. An `index` is a slot of the pool.
class MissionUIManager : public Component {
public:
    Ref<Object> contentMissions;
    Template missionItem;
    Ref<Object> txtAllMissionFinished;
    Template imgAwardModel, imgStrenthModel;  ///< What rains down on `cvsMission`.
    Ref<Object> cvsMission;
    Ref<Text> txtGold, txtExp, txtComplete;
    Ref<Object> palPayForSkip, palMask, palMaskMission;
    Ref<Button> btnAdvForFlush, btnSkipAdv;
    Ref<Object> btmMissionCD;
    Ref<Button> btnAdvForChallengeCD, btnPayForChallengeCD;
    Ref<TopUiManager> topUiManager;
    Ref<BuyEquipPush> buyEquipPush;
    Ref<EquipUnlockEvent> equipUnlockEvent;

    void OnShown() override { InitUi(); }
    void OnUpdate() override;

    // The cards
    /// Opens the warning about the bow if it is too weak for the chosen mission.
    bool CheckPowerEnough();
    void GotoGame();
    /// Fades a card whose mission has left the pool, and renumbers the rest.
    void RemoveCard(int index);
    void EnableContentGrid();
    void RefreshCompleteCount();
    void BackToMainMenu();
    static void SelectButton(Ref<Button> btn);
    static void CancleSelectButton(Ref<Button> btn);

    // Skipping
    void OfferSkip(int index);
    /// Offers the skip again for the same card.
    void ShowSkipPal();
    void ClickSkipYes();
    void ClickSkipViewAdv();
    void ClickSkipNo();
    void ViewAdvForSkipMissionCallback();
    void SkipMissionFailedCallback();

    // The next pool (MissionRefresh.cpp)
    /// After a card has left: nothing, a new pool, or the cool-down.
    void CheckRefreshMission();
    void ReflushMissionsCallback();
    void RefreshAfterUnlockCD();
    void ClickBtnPayRefresh();
    void ClickBtnAdvRefresh();
    /// A new pool for a video, even at the cost of awards not yet collected.
    void ClickBtnReflush();
    /// The same, unless an award waits.
    void ViewAdvForReflushMissions();
    void ReflushMissionsFailedCallback();
    void RefreshChallengeFailedCallback();
    // Press feedback
    void ClickBtnReflushBegan();
    void ClickBtnReflushCancel();
    void ClickBtnPayChallengeCDBegan();
    void ClickBtnPayChallengeCDCancle();
    void ClickBtnAdvChallengeCDBegan();
    void ClickBtnAdvChallengeCDCancle();

    // Awards (MissionAwards.cpp)
    /// Pays a completed mission and takes it out of the pool.
    void RecharSuccess(int index);
    void RechargeStrenthEvent();
    /// Pays it in gold, with a shower of coins.
    void AwardGoldEvent(int index);
    void AwardDiamondeforeMission();
    void showAwardTicket(Vec3 initPos);
    void CheckHasLevupEvent();
    static void Compelete();
    /// Only destroys the target: the scene stays.
    static Routine RemoveGmoAndGotoLoadingDelay(Widget target, float delaytime);

private:
    void InitUi();
    Routine CheckPushDelay(float delay);
    /// With none to be had, says so above `button`.
    void AskForVideo(SDKEventType purpose, Ref<Button> button);

    void LoadMissionItems();
    /// Those that stand for a slot, in order.
    std::vector<Ref<MissionItemManager>> LiveCards() const;
    void ReOrderMissionItems();
    void UnEnableContentGrid();

    void CheckShowAdvButton();
    /// Does nothing outside the pool.
    void SkipMission(int index);
    void CloseSkipPal();
    void UncoverCards();

    Routine RepalyMissionTargetDelay(float delay);
    Routine RefreshMissionsDelay(float delay);
    Routine ShowChallengeCD(float delay);
    void BeginRefreshChallengeCD();
    void RefreshChallengeCdTime();
    Routine CheckChallengeCD(float delay);
    void ShowReceiveReward();

    void AwardExp();
    Routine RecharStrenthSuccess();
    Routine AwardGoldOneByOne(int index);
    Routine ShowAwardProcess(Vec3 initPos, AwardType type, int award);
    Routine ShowAwardTicketProcess(Vec3 initPos);
    /// Lets `count` copies of `model` fall across the screen, one in each frame.
    Routine Shower(Template model, int count);

    /// The card whose skip is on offer.
    int curIndex = 0;
    /// The mission for which the last skip video was asked.
    int videoSkipId = -1;
    ClickLock isSkiping, isRefreshinging;
    /// Counts the cool-down down while its panel is up.
    RoutineId cdPoll = RoutineId::none;
};

}  // namespace game
