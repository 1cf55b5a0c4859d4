#pragma once

#include "economy/equipment/TrialListener.h"
#include "foundation/GameTypes.h"
#include "screens/UiHelpers.h"

namespace game {

class BottleChange;
class EnvironmentManager;
class GameControl;
class GameSenceInitor;
class GiftChange;
struct PrizeInfo;
class TopUiManager;

/// The base of every match's HUD. The controller speaks to it through the hooks; it answers by setting the
/// controller's status and prop flags.
class GameUiBaseManager : public Component, public TrialListener {
public:
    // The colours of a clock that runs down, from the palette
    static Color TimeAmple();
    static Color TimeShort();
    static Color TimeCritical();

    // Set by the template
    Ref<TopUiManager> topUi;  ///< Out of sight; it is there for its diamond shop.
    Ref<Button> btnPauseGame;
    Ref<Image> panelMask;
    Ref<Button> btnContinue;
    Ref<EnvironmentManager> environmentManager;
    Ref<Object> TryEquips;
    Ref<Object> virualJoy;
    Ref<Object> palPropBuy;
    Ref<GiftChange> giftChange;
    Ref<BottleChange> bottleChange;
    Ref<Object> palGameProp;  ///< Absent in the modes without props.
    Ref<Button> btnBullEye, btnNoWind, btnBoomin;
    Ref<Object> tips;

    Ref<GameSenceInitor> gameSenceInitor;
    Ref<Object> gameController;
    Ref<GameControl> gameControl;
    Ref<Object> cvsGame;  ///< The parent of the pop-ups.
    Ref<Object> palPause;
    Ref<Object> btmDistance;
    Vec2 sizeScreen{0};
    Vec3 initPausePos{0};
    /// A HUD button is held, or a guide is up: the shot's state machine stands still.
    bool isGameUiClick = false;
    bool isPause = false;
    bool isShowNative = false;
    bool isCancleNative = false;

    void OnCreated() override { AwakeProc(); }
    void OnStart() override { StartProc(); }

    // ---- Life cycle
    virtual void AwakeProc() {}
    virtual void StartProc() {}
    virtual void LoadSelfHead() {}
    virtual void LoadGameBorder() {}
    virtual void BeginGame() { isGameUiClick = false; }
    virtual void pauseGame() {}
    virtual void ResumeGame() {}
    virtual void OverGame() {}
    virtual void BackUiLayer() {}
    virtual void FinishPassTargetGame() {}
    virtual void ShowFinishTrainProc() {}

    // ---- What a shot brings
    /// 0 or less is a miss; 11 on a ring target is the bull's-eye.
    virtual void showPoint(int realScore, bool isSpecial);
    virtual void RefreshArrowCountUi() {}
    /// `order` counts the goals met by one shot.
    virtual void ShowPassTarget(int /*index*/, int /*order*/) {}
    virtual void ShowHitErrorGift() {}
    virtual void ShowHitErrorBottle() {}
    virtual void ShowNoPrize();
    virtual void ShowPrize(const PrizeInfo&) {}
    static void SetSmallPrizeInfo(Widget smallPrizeAward, const PrizeInfo& prizeInfo);

    // ---- Buttons
    virtual void ClickBtnBegan() { isGameUiClick = true; }
    virtual void ClickBtnCancel() { isGameUiClick = false; }
    void CancelButtonClicked() { isGameUiClick = false; }
    virtual void ClickBtnPauseBegan() { isGameUiClick = true; }
    virtual void ClickBtnPauseEnd();
    virtual void ClickBtnResumeEnd();
    virtual void ClickBtnGoLogo();

    // ---- Panels
    static void MoveToTop(Widget ui, float endY);
    static void MoveToCenter(Widget ui);
    /// The mask takes taps only while it is dark.
    static void DarkBackgroud(Ref<Image> palMask);
    static void LightBackgroud(Ref<Image> palMask);
    void ShowTips();
    virtual void ShowNativeAdv() {}
    virtual void HideNativeAdv();

    // ---- The props bar (PropsBar.cpp)
    virtual void InitPropPal();
    void ShowPropPal();
    void HidePropPal();
    void RestoreBullEyeClick() { RestoreProp(GamePropType::bullseye); }
    void RestoreNoWindClick() { RestoreProp(GamePropType::nowind); }
    void RestoreBoominClick() { RestoreProp(GamePropType::roomin); }
    virtual void ClickBtnBulleyeBegan() { HoldProp(btnBullEye, true); }
    virtual void ClickBtnBulleyeCancle() { HoldProp(btnBullEye, false); }
    virtual void ClickBtnBulleye();
    virtual void ClickBtnNoWindBegan() { HoldProp(btnNoWind, true); }
    virtual void ClickBtnNoWindCancle() { HoldProp(btnNoWind, false); }
    void ClickBtnNoWind();
    virtual void ClickBtnBoomInBegan() { HoldProp(btnBoomin, true); }
    virtual void ClickBtnBoomInCancle() { HoldProp(btnBoomin, false); }
    void ClickBtnBoomIn();
    void RefreshPropCount(GamePropType type);
    void ShowPropStroeBorder(GamePropType type);
    void HidePropStroeBorder();

    // ---- The distance and its bow-power badge (Badges.cpp)
    /// The bar that holds "btmDistance".
    virtual Ref<Object> GetGameDataBorder() { return {}; }
    virtual void ResetDistanceShow(float distance);
    /// Ranges are shown longer than they are.
    static int GetShowDistance(float distance);
    void ClickDistanceHelp();
    void ClickCloseDistanceHelp();

    // ---- Equipment on trial (Badges.cpp)
    void CheckIsTryEquip();
    void TryEquipExpiredCallback(EquipType type) override;
    void TryEquipRefreshCallback(EquipType type) override;

protected:
    /// What every `AwakeProc` begins with: forgets the last screen's pop-ups, finds the controller and
    /// "cvsGame", and clears the mask.
    void JoinMatch();
    /// For the back key; false when no pop-up is open.
    static bool CloseTopPopup();
    /// Calls off a native advertisement that is shown or on its way.
    void DismissNativeAdv();
    /// Hides the advertisements and puts the menu's music on.
    void PrepareForMenus();
    /// Shows the player's picture in `bar`'s "imghead", if signed in.
    static void ShowOwnHead(Widget bar);
    /// Pops a shot's points up in `holder`.
    Routine ShowPointDelay(int realScore, bool isSpecial, Ref<Object> holder);
    /// Lets a pop-up live that many game seconds, and fade at the end.
    static void Expire(Widget popup, float lifetime);
    /// Freezes the current target, or lets it move on.
    void HoldTarget(bool isHeld);

private:
    /// A prop's button, and its state in the controller.
    struct PropSlot {
        Ref<Button> button;
        bool& isInForce;
        int& useCount;
    };

    PropSlot SlotOfProp(GamePropType type);
    void HoldProp(Ref<Button> button, bool isHeld);
    void RestoreProp(GamePropType type);
    /// Takes one from the player's stock; false if nothing was spent.
    bool SpendProp(GamePropType type);
    Routine HoldWhileShopping();
    Routine ShowPowerPromDelay(Ref<Object> badge);
    Ref<Object> TrialBadge(EquipType type) const;

    bool isPowerProm = false;
    bool isDistProm = false;
};

}  // namespace game
