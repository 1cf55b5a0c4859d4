/*
 * Runs the training screen: each showing resets its flags, has the map redraw itself and starts
 * two waiting routines, one that may open the entry pop-up and one that checks for an offer. From
 * the entry pop-up a level starts along one of two paths, a point of strength or a video, and both
 * end in the same scene change. The stage to play travels in GameDataManager::curTrainLevel, which
 * the pop-up reads when it opens. Once strength is spent, isPlaying turns away the close, back and
 * shop handlers until the level loads.
 */
#include "screens/TranlevUiManager.h"

#include <algorithm>

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipPush.h"
#include "economy/rewards/ChestDataManager.h"
#include "economy/rewards/ChestPreview.h"
#include "economy/store/RechargeDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/SceneOperator.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/TrainLeveBtnManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

constexpr std::string_view kEntry = "palEnterLevel";
constexpr std::string_view kDoubleOffer = "palAdvForDouble";
constexpr std::string_view kBowOffer = "palPushBuyEquip";
constexpr float kPollPeriod = 0.1f;
constexpr size_t kStars = 3;

bool IsOnTop(std::string_view borderName) {
    const BorderInfo* top = UIBaseManager::GetCurBorderInfo();
    return top && top->name == borderName;
}

void LoadLevel() {
    GameLevTargetManager::ResetTargetData();
    SceneOperator::GotoScene("loading");
}

}  // namespace

COMPONENT(TranlevUiManager, Component) {
    FIELDS(palMask, palEnterLevel, buyEquipPush, palPrepareMask, levBtnManager, topUiManager);
    HANDLERS(ClickCloseLeveBorder, ClickPlayBtn, ClickPlayWithVedioBtn, ClickChestView, ClickBackBtn,
             ClickEquipShopBtn);
}

void TranlevUiManager::OnShown() {
    // A step back may come from a screen of another mode.
    GameDataManager::gameMode = GameMode::train;
    // Must come before the routines below, since it forgets the last screen's pop-ups and they
    // wait on that stack.
    UIBaseManager::UiInit(palMask);
    isPlaying = isViewVideo = false;
    isClickChestView = false;
    UIBaseManager::SetParticles({});
    UIBaseManager::HideParticles(false);
    GameSDKManager::s_instance->HideBanner();
    levBtnManager->OnEnableProc();

    if (GameDataManager::isNewTraining) palPrepareMask->Show();
    // The wait is 1.2 s after an unlock and 0 otherwise. The routine itself takes palPrepareMask
    // away, so it runs in both cases.
    Run(CheckNextCallback(GameDataManager::isNewTraining ? TrainLeveBtnManager::kUnlockTime : 0));
    Run(CheckPushDelay(0.8f));
}

void TranlevUiManager::OnUpdate() {
    if (!Input::BackPressed() || isPlaying) return;
    // Hidden before the close, because closing brings the mask back when a pop-up still open
    // relies on it; hiding it afterwards would undo that.
    palMask->Hide();
    UIBaseManager::EspaseProc();
}

Routine TranlevUiManager::CheckNextCallback(float delay) {
    co_await Seconds{delay};
    palPrepareMask->Hide();
    while (IsOnTop(kDoubleOffer) || IsOnTop(kBowOffer)) co_await Seconds{kPollPeriod};
    if (!UIBaseManager::IsNeedStartCallBack()) co_return;
    ClickBtnLeveBorder();
    UIBaseManager::ExecNeedStartCallBackEnd();
}

// After an unlock this wakes at 0.8 s, ahead of the entry at 1.2 s, so a bow offer opened here
// holds the entry back in CheckNextCallback. Without an unlock the entry may open first, and the
// offer may then come up over it.
Routine TranlevUiManager::CheckPushDelay(float delay) {
    co_await Seconds{delay};
    // Any pop-up but the entry is drawn over the offer, and its close button would close the wrong one.
    while (UIBaseManager::GetBorderCount() > 0 && !IsOnTop(kEntry)) co_await Seconds{kPollPeriod};
    buyEquipPush->CheckPush();
}

// ---- The entry pop-up

void TranlevUiManager::ClickBtnLeveBorder() {
    // The last level has no next one.
    if (GameDataManager::curTrainLevel > GameDataManager::totalTrainLevel) return;
    ResfreshLeveBorder();
    // A new offer, which may ask for its own video whatever became of the last one's.
    isViewVideo = false;
    palMask->Show();
    UIBaseManager::ShowParticles(false);
    UIBaseManager::PushBorder(kEntry, BorderShowMode::flyFromTop);
}

void TranlevUiManager::ResfreshLeveBorder() {
    SetText(palEnterLevel, "txtLev", fmt::format("STAGE {}", GameDataManager::curTrainLevel));
    const std::vector<GameTargetData>& goals = GameDataManager::GetGameLevData()->gameTargetList;
    for (size_t i = 0; i < std::min(kStars, goals.size()); ++i)
        SetText(palEnterLevel, fmt::format("imgBtmStar{}/txtScoreNeed", i + 1), goals[i].passData);

    // With strength at 0 and a video ready, the video button replaces the play button. At 0
    // without a video the play button stays, and GoPlayGame then leads to the strength shop.
    const bool needsVideo = GameDataManager::strenth <= 0 && GameSDKManager::s_instance->HasVideo();
    SetShown(palEnterLevel, "btnPlay", !needsVideo);
    SetShown(palEnterLevel, "btnPlayWithVedio", needsVideo);
}

void TranlevUiManager::ClickCloseLeveBorder() {
    if (isPlaying) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    palMask->Hide();
    UIBaseManager::PopBorder();
    UIBaseManager::HideParticles(false);
}

void TranlevUiManager::CloseEnterLevel() {
    palMask->Hide();
    UIBaseManager::RemoveBorder(kEntry);
    UIBaseManager::HideParticles(false);
}

// ---- Starting a level

void TranlevUiManager::ClickPlayBtn() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    if (isPlaying) return;
    const int threshold = EquipDataManager::GetEquipPowerLimit(GameDataManager::GetGameLevData()->distBridle);
    // A bow that is too weak gets a warning instead of a start; GoPlayGame is separate so that a
    // start can skip this check.
    if (UIBaseManager::CheckMeetEquipLimit(threshold, this)) GoPlayGame();
}

void TranlevUiManager::GoPlayGame() {
    if (isPlaying) return;
    // The point is taken before isPlaying is set, so a failed payment leaves the screen usable for
    // another try.
    if (!CDManager::CastOneStrenth()) return topUiManager->ClickBtnStrength();
    isPlaying = true;
    topUiManager->BeginCheckStrenthRestroe();
    ShowPlayTraining();
    const StrengthData& pack = *RechargeDataManager::GetStrengthData(0);
    // Reports the price of one point: a pack costing 5 for 2 points gives 2.5, as the cast keeps
    // the fraction.
    UmengTrack::Track(UmengTrack::UseProp, 1, "strenth", "", pack.price / static_cast<float>(pack.count));
}

// The strength picture lands on the button at 0.5 s together with its sound, the button's effect
// shows at 0.8 s, and the level loads at 1.6 s.
void TranlevUiManager::ShowPlayTraining() {
    constexpr float kFlightTime = 0.5f;
    UIBaseManager::CloneFlyToTargetObj(ChildOf(topUiManager->btnStrength, "imgStrength"),
                                       ChildOf(palEnterLevel, "btnPlay/imgStrength"), kFlightTime, false);
    Run(MusicManager::PlaySoundWithEvent(kFlightTime, SoundEvent::classicCupAppear));
    Run(PlayGameDealy(0.8f));
}

Routine TranlevUiManager::PlayGameDealy(float delay) {
    co_await Seconds{delay};
    SetShown(palEnterLevel, "btnPlay/imgStrength/tx_dz_hs", true);
    co_await Seconds{0.8f};
    LoadLevel();
}

void TranlevUiManager::ClickPlayWithVedioBtn() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // A second tap sends no second request; either reply, or opening the entry again, clears the
    // flag.
    if (std::exchange(isViewVideo, true)) return;
    videoLevel = GameDataManager::curTrainLevel;
    GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForTrain, this);
}

void TranlevUiManager::ViewVedioForTrainSuccess() {
    isViewVideo = false;
    // A start already paid for with strength keeps its stage: the video only joins it.
    if (!isPlaying) GameDataManager::curTrainLevel = videoLevel;
    LoadLevel();
}

// The entry stays open, so the player can ask again at once.
void TranlevUiManager::ViewVedioForTrainFailed() {
    isViewVideo = false;
    UIBaseManager::PromptViewAdvFailed(ChildOf(palEnterLevel, "btnPlayWithVedio"));
}

// ---- Chests and the ways out

void TranlevUiManager::ClickChestView(int chestId) {
    if (std::exchange(isClickChestView, true)) return;
    Run(UnlockView());
    UIBaseManager::PushNewBorder("palShowChest", object().Parent(), BorderShowMode::scaleUp)
        ->Get<ChestPreview>()
        ->SetPreview(ChestDataManager::GetChest(chestId));
}

// Time alone frees the chests, not the closing of the preview: taps within 1.5 s of the first are
// dropped.
Routine TranlevUiManager::UnlockView() {
    co_await Seconds{1.5f};
    isClickChestView = false;
}

void TranlevUiManager::ClickBackBtn() {
    // A step back during the 1.6 s before the scene changes would leave the screen with the point
    // already gone.
    if (!isPlaying) UIBaseManager::BackAndHideCvs();
}

void TranlevUiManager::ClickEquipShopBtn() {
    if (!isPlaying) UIBaseManager::PushAndGotoCvs("cvsEquipShop");
}

}  // namespace game
