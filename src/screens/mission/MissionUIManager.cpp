/*
 * Runs the mission list: it builds a card for each slot of the pool, offers skips, and hands over
 * to the game scene. Pool and cards are two parallel lists joined by slot number, so whatever
 * takes a mission out of the pool must also call RemoveCard, and in that order. One skip panel
 * serves the whole list, with `curIndex` remembering which card it was opened for. Opening the
 * panel covers the cards and stops their sparkles, and closing it by any route has to undo both.
 * After a removal, CheckRefreshMission decides how the list goes on.
 */
#include "screens/mission/MissionUIManager.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipPush.h"
#include "economy/equipment/EquipUnlockEvent.h"
#include "engine/ui/Layout.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/PublicFunction.h"
#include "foundation/SceneOperator.h"
#include "foundation/SpriteAnimation.h"
#include "modes/mission/MissionDataManager.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "screens/mission/MissionItemManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

// Shared by the gold and the video button of the skip panel, so a click on one also holds back the
// other.
constexpr float kSkipLockTime = 2;

void MarkSelected(Ref<Button> button, bool isSelected) {
    for (const char* mark : {"imgSelect", "imgNameSelect", "imgMarkSelect"})
        SetShown(button, mark, isSelected);
}

}  // namespace

COMPONENT(MissionUIManager, Component) {
    FIELDS(contentMissions, missionItem, txtAllMissionFinished, imgAwardModel, imgStrenthModel, cvsMission,
           txtGold, txtExp, txtComplete, palPayForSkip, palMask, palMaskMission, btnAdvForFlush, btnSkipAdv,
           btmMissionCD, btnAdvForChallengeCD, btnPayForChallengeCD, topUiManager, buyEquipPush,
           equipUnlockEvent);
    // EnableContentGrid is also called by its name as a string, in UnEnableContentGrid, so a
    // rename must reach both places.
    HANDLERS(EnableContentGrid, BackToMainMenu, ShowSkipPal, ClickSkipYes, ClickSkipViewAdv, ClickSkipNo,
             ClickBtnPayRefresh, ClickBtnAdvRefresh, ClickBtnReflush, ViewAdvForReflushMissions,
             ClickBtnReflushBegan, ClickBtnReflushCancel, ClickBtnPayChallengeCDBegan,
             ClickBtnPayChallengeCDCancle, ClickBtnAdvChallengeCDBegan, ClickBtnAdvChallengeCDCancle);
}

void MissionUIManager::InitUi() {
    // A step back may come from a screen of another mode.
    GameDataManager::gameMode = GameMode::mission;
    UIBaseManager::UiInit(palMask);
    // A lock taken shortly before the screen was left must not swallow the first click of this
    // visit.
    isSkiping.Release();
    isRefreshinging.Release();

    // During a cool-down no cards are built: it starts only once the pool is empty.
    if (CDManager::CheckChallengeInCD()) {
        BeginRefreshChallengeCD();
    } else {
        btmMissionCD->Hide();
        // Only an empty pool is drawn anew. One with missions left is kept, along with any awards
        // not yet collected.
        if (MissionDataManager::GetCurMissionsPool().empty()) MissionDataManager::GenerateBitchMission();
        LoadMissionItems();
    }
    Run(CheckPushDelay(0.5f));
}

Routine MissionUIManager::CheckPushDelay(float delay) {
    co_await Seconds{delay};
    buyEquipPush->CheckPush();
}

void MissionUIManager::OnUpdate() {
    if (!Input::BackPressed()) return;
    // The back key closes the skip panel through EspaseProc and not CloseSkipPal, so the mask and
    // sparkles are seen to here. The top panel is read first, before EspaseProc can change it; it
    // may be null.
    const BorderInfo* top = UIBaseManager::GetCurBorderInfo();
    if (top && top->object == palPayForSkip) UncoverCards();
    UIBaseManager::EspaseProc();
}

void MissionUIManager::BackToMainMenu() {
    UIBaseManager::BackAndHideCvs(false);
}

void MissionUIManager::RefreshCompleteCount() {
    txtComplete->text =
        fmt::format("{}/{}", MissionDataManager::GetCompleteCount(), MissionDataManager::GetMissionCount());
}

void MissionUIManager::SelectButton(Ref<Button> btn) {
    MarkSelected(btn, true);
}

void MissionUIManager::CancleSelectButton(Ref<Button> btn) {
    MarkSelected(btn, false);
}

void MissionUIManager::AskForVideo(SDKEventType purpose, Ref<Button> button) {
    // The result is a kind of video as well as a yes or no: 0 means none, and any other value is
    // passed on to ShowVideo.
    const int videoType = GameSDKManager::s_instance->CanShowVideo();
    if (videoType == 0) return UIBaseManager::PromptViewAdvFailed(button);
    GameSDKManager::s_instance->ShowVideo(purpose, this, videoType);
}

// ---- The cards

void MissionUIManager::LoadMissionItems() {
    const auto count = static_cast<int>(MissionDataManager::GetCurMissionsPool().size());
    txtAllMissionFinished->SetActive(count == 0);
    CheckShowAdvButton();
    // Marked before they are destroyed, so that LiveCards skips them even if they linger for the
    // rest of the frame. Otherwise slot 0 could mean an old card.
    for (const Ref<MissionItemManager>& card : LiveCards()) card->isDeleting = true;
    DestroyChildren(contentMissions);
    // The batch still refers to the sparkles of the old cards, so it is emptied before the new
    // ones join.
    SpriteFrameManager::ResetBatch();

    for (int slot = 0; slot < count; ++slot) {
        const Ref<MissionItemManager> card =
            missionItem.Instantiate(contentMissions)->Get<MissionItemManager>();
        const Ref<SpriteAnimation> sparkle = ChildOf<SpriteAnimation>(card, "imgEffect");
        sparkle->InitSpriteFrame(SpriteFrameManager::missionTargetFrame, true, 15, 1);
        SpriteFrameManager::BatchAdd(sparkle);
        // The slot comes first, since SetItemContent looks its mission up by it.
        card->SetMissionIdx(slot);
        card->SetItemContent();
    }
    SpriteFrameManager::BatchPlay();
}

// Position in the result is the slot number, which holds as long as cards are created in pool
// order and fading ones are left out.
std::vector<Ref<MissionItemManager>> MissionUIManager::LiveCards() const {
    std::vector<Ref<MissionItemManager>> cards = contentMissions->GetAll<MissionItemManager>();
    std::erase_if(cards, [](const Ref<MissionItemManager>& card) { return card->isDeleting; });
    return cards;
}

void MissionUIManager::RemoveCard(int index) {
    // `index` is the slot from before the removal, as the card still counts as live here. With
    // cards 0, 1 and 2, removing 1 leaves the last to become 1, just as its mission moved up in
    // the pool. A slot out of range throws.
    LiveCards().at(index)->DeleteAfterFadeOut();
    ReOrderMissionItems();
    UnEnableContentGrid();
}

void MissionUIManager::ReOrderMissionItems() {
    for (int slot = 0; const Ref<MissionItemManager>& card : LiveCards()) card->SetMissionIdx(slot++);
}

/// The others stay where they are until the fading card has gone.
void MissionUIManager::UnEnableContentGrid() {
    contentMissions->Get<Layout>()->SetEnabled(false);
    // Slightly longer than the card's 0.5 s fade, so the layout closes the gap only after the card
    // is destroyed.
    CallLater("EnableContentGrid", 0.6f);
}

void MissionUIManager::EnableContentGrid() {
    contentMissions->Get<Layout>()->SetEnabled(true);
}

bool MissionUIManager::CheckPowerEnough() {
    const float distance = GameDataManager::GetGameLevData()->distBridle;
    return UIBaseManager::CheckMeetEquipLimit(EquipDataManager::GetEquipPowerLimit(distance), this);
}

void MissionUIManager::GotoGame() {
    GameLevTargetManager::ResetTargetData();
    SceneOperator::GotoScene("Loading");
}

// ---- Skipping

void MissionUIManager::OfferSkip(int index) {
    // The panel's buttons pass no index, so the slot is kept here for ClickSkipYes and
    // ClickSkipViewAdv.
    curIndex = index;
    SetText(palPayForSkip, "btnOk/price/txtPrice", GameConfig::skipDimondNeed);
    UIBaseManager::PushBorder(palPayForSkip->name, BorderShowMode::flyFromTop);
    palMaskMission->Show();
    SpriteFrameManager::BatchStop();
}

void MissionUIManager::ShowSkipPal() {
    OfferSkip(curIndex);
    SetShown(btnSkipAdv, GameSDKManager::s_instance->HasVideo());
}

void MissionUIManager::CloseSkipPal() {
    UIBaseManager::RemoveBorder(palPayForSkip->name);
    UncoverCards();
}

void MissionUIManager::UncoverCards() {
    palMaskMission->Hide();
    SpriteFrameManager::BatchPlay();
}

void MissionUIManager::CheckShowAdvButton() {
    if (GameConfig::isTestData) SetShown(btnSkipAdv, GameSDKManager::s_instance->HasVideo());
}

void MissionUIManager::ClickSkipYes() {
    if (!isSkiping.Take(kSkipLockTime)) return;
    if (!GameDataManager::ChangeGold(-GameConfig::skipDimondNeed)) return topUiManager->ClickDiamondShop();
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    topUiManager->ReflushGold();
    SkipMission(curIndex);
}

void MissionUIManager::ClickSkipViewAdv() {
    if (!isSkiping.Take(kSkipLockTime)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // The id is kept rather than the slot, because slots may be renumbered while the video plays.
    if (const GameLevData* mission = MissionDataManager::GetCurMissionData(curIndex))
        videoSkipId = mission->id;
    // Without the SDK there is no video to wait for, so the skip is granted straight away.
    if (!GameConfig::isUseSDK) return ViewAdvForSkipMissionCallback();
    AskForVideo(SDKEventType::viewAdvForSkipMission, btnSkipAdv);
}

void MissionUIManager::ClickSkipNo() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    CloseSkipPal();
}

void MissionUIManager::ViewAdvForSkipMissionCallback() {
    // A video's answer may come twice, or late: by then `curIndex` stands for another mission.
    SkipMission(IndexOf(MissionDataManager::GetCurMissionsPool(), videoSkipId));
}

// A slot without a mission ends here, before anything is changed. That is what makes a repeated
// video answer harmless: for id 7 in a pool of 4, 7 and 9, the first answer skips slot 1, and the
// second no longer finds 7.
void MissionUIManager::SkipMission(int index) {
    const GameLevData* mission = MissionDataManager::GetCurMissionData(index);
    if (!mission) return;
    MissionDataManager::FinishOneMission(mission->id);
    // The pool goes before the card, so that the renumbered cards match it, and both go before
    // CheckRefreshMission, which needs the final pool. `mission` is still read for the report
    // below, so its data must outlive its place in the pool.
    MissionDataManager::RemoveMissionAfterAward(index);
    MissionDataManager::SkipAMission();
    RemoveCard(index);
    txtGold->text = ToText(GameDataManager::gold);
    CloseSkipPal();
    CheckRefreshMission();
    UmengTrack::Track(UmengTrack::Missions, 0, "skip", mission->umengID);
    CheckShowAdvButton();
}

void MissionUIManager::SkipMissionFailedCallback() {
    UIBaseManager::PromptViewAdvFailed(btnSkipAdv);
    CheckShowAdvButton();
}

}  // namespace game
