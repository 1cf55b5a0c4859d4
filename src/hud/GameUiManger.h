#pragma once

#include <string_view>

#include "hud/GameUiBaseManager.h"

namespace game {

class ArrowCountManager;
class TryEquipPush;
struct CurRoundRankRst;

/// The HUD of training levels and challenge runs, and the base of the mission and prize HUDs.
class GameUiManger : public GameUiBaseManager {
public:
    // Set by the template; each HUD of the family has those that it uses.
    Ref<Object> cvsPause, cvsTarget;
    Ref<Image> palTargetInFinish, palTargetInPause, palTargetInTarget;
    Ref<Text> txtResult, txtLevel;
    Ref<Object> palPassTarget;
    Ref<Object> palOutRange;
    Ref<Object> txtGold;
    Ref<Object> palPayForMoreArrow, palMaskGame;
    Ref<Object> gameUiShow;
    Ref<Button> btnMusicInSet, btnSoundInSet;
    Ref<Image> palPayForSkip, PalSkipMask;
    Ref<Text> txtDistance, txtLev, txtTarget, txtTargetScore;
    Ref<Slider> sldComplete;
    Ref<Image> palPass, palFinishProm, palMission, btmGameData;
    Ref<TryEquipPush> tryEquipPush;
    Ref<Object> palCurRank, palWaitingForAi;

    Ref<Object> palFinish;
    Ref<Object> passTargeShow;
    Vec3 posPalSkip{0};
    bool isBeginRefreshTotalRank = false;
    int rankRefreshCount = 0;  ///< The rows that the ticker has updated for this arrow.
    Sprite selfTexture;
    int passCount = 0;
    /// The offer's video has been asked for, and not yet answered.
    bool isShowVideo = false;
    /// Counts the extra-arrow offers of this level: an answer for one that has closed is not for the next.
    int arrowOffer = 0;
    /// Locks the offer's pay button.
    bool isGetExtralArrow = false;

    void OnUpdate() override { UpdateProc(); }

    // ---- Life cycle
    void AwakeProc() override;
    void StartProc() override;
    /// The back key.
    virtual void UpdateProc();
    virtual void ShowGuid();
    void BeginGame() override;
    void BowOutRangePrompt();
    void StopBowOutRangePrompt();
    Ref<Object> GetGameDataBorder() override { return btmGameData->object(); }

    // ---- Pausing, finishing and leaving
    void pauseGame() override;
    void ResumeGame() override;
    void ShowGameTarget();
    void FinishPassTargetGame() override;
    void ShowFinishTrainProc() override;
    void PlayShopScale();
    void BackUiLayer() override;
    void ClickBtnPauseBegan() override;
    void ClickBtnPauseEnd() override;
    /// Also the continue button of a level that is won.
    void ClickBtnResumeEnd() override;
    virtual void ClickBtnRestart();
    virtual void ClichBtnShop();
    void ClickBtnSoundInSet();
    void ClickBtnMusicInSet();
    virtual void ShowNativeAdvPause() {}
    virtual void showInterstitial(int key);

    // ---- Score and goals (GameUiMangerGoals.cpp)
    void LoadGameBorder() override;
    void LoadTrainGameData();
    void RefreshScoreUi();
    void RefreshArrowCountUi() override;
    void AddExtralArrowAndRefresh(int addCount);
    void AddExtralPoint(int addCount);
    void ShowHitErrorGift() override;
    void ShowHitErrorBottle() override;
    void ShowPrize(const PrizeInfo& prizeInfo) override;
    void ShowPassTarget(int index, int /*order*/) override { ShowPassTrainTarget(index); }
    void ShowPassTrainTarget(int index);

    virtual void SetTargetBorder(Ref<Image> /*palTarget*/) {}
    virtual void reflushFinishBoder();
    virtual void reflushPauseBoder() {}
    void InitPauseBorder() { SetTargetBorder(palTargetInPause); }
    void ReflushPauseBoderForPassTarget();
    /// `index` counts from 1.
    void RefreshMissionTargetFlag(int index);
    void RefreshTargetComplete();
    void ShowPassMissionTarget(int index, int order);

    // ---- The extra-arrow offer and the skip (GameUiMangerOffers.cpp)
    virtual void RefershExtralArrowBorder();
    void ShowExtraArrowBorder();
    void HideExtraArrowBorder();
    virtual void ClickBtnPayExtraArrow();
    virtual void ClickBtnAdvExtraArrow();
    void ClickBtnNotPayExtraArrow();
    virtual void ViewAdvForExtralArrow();
    virtual void ViewAdvForExtralArrowFailed();
    Routine UnLockGetExtralArrow(float delay);
    void ClickBtnAdvExtralArrowBegan() { PressOfferButton("btnAdv", true); }
    void ClickBtnAdvExtralArrowCancle() { PressOfferButton("btnAdv", false); }
    void ClickBtnPayExtralArrowBegan() { PressOfferButton("btnDiamond", true); }
    void ClickBtnPayExtralArrowCancle() { PressOfferButton("btnDiamond", false); }
    void ShowSkipPal();
    void ClickSkipYes();
    void ClickSkipNo();

    // ---- A challenge run (GameUiMangerChallenge.cpp)
    void LoadChallengeGameData();
    void SetChallegeBeginBorder(Widget palTarget);
    /// The same board, for a training level or a mission.
    void InitTargetBorder();
    void LoadSelfHead() override;
    void DownloadTextrue(std::string url);
    /// Without a downloaded picture the image shows its own.
    void RefreshSelfHead(Ref<Image> headImage) const;

    /// The plate behind a total, coloured by the last arrow's ring.
    static std::string GetResultBtmPath(int ring);
    void InitPalCurRank();
    void RefreshPalTotalRank();
    /// Updates a row or two each second, until the player shoots.
    Routine RefreshRankDetal();
    void RefreshOneRank();
    /// Updates the rows that the ticker has not reached.
    void RefreshPalRoundRank();

    void RefreshChallengeRoundBoder();
    void FinishChallengeNextRound();
    void ClickBtnNextRound();
    void ShowWaitAiPal();
    void WaitingForAi();
    void WaitingForAiEnd();
    void NoticeWaitAiOk();
    void ClickBtnWaitForAi();
    void FinishChallengeGame();
    /// Also stores a new best rank.
    void RefreshChallengeFinishBoder();

protected:
    /// Notes where the pause panel and the skip offer wait; every `StartProc` begins with it.
    void RecordRestPositions();
    /// Fills the pause and finish panels, the score board, the badges of running trials and the props.
    void FillBoards();
    /// Ends the level and lets the menus come up on `returnScreen`, with any `topScreen` above it.
    void LeaveLevel(std::string_view returnScreen, std::string_view topScreen = {});
    /// Sets or clears the tick of each row "imgBtmTarget1"... of `panel`.
    static void TickGoals(Widget panel, bool isFinished);
    /// The level is won or lost.
    bool IsDecided() const;
    /// The level waits for the answer to the extra-arrow offer. At other times the offer must do nothing.
    bool IsOfferOpen() const;
    Ref<ArrowCountManager> Arrows() const;

private:
    void ShowGuidePrompt(std::string_view name);
    void ReportLeaving();
    void ShowLostPanel();
    void ShowWonPanel();
    Routine FailedGameDelay(int key);
    void GrantExtraArrows();
    void PressOfferButton(std::string_view name, bool isPressed);
    // `index` is a position in the rank table.
    Ref<Object> RankRow(int index) const;
    void ShowLastArrow(int index) const;
    void ShowRankHolder(Widget row, const CurRoundRankRst& entry) const;
};

}  // namespace game
