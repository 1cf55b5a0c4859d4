// The training HUD's offers: more arrows when they run out, and skipping a mission.
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiManger.h"
#include "modes/mission/MissionDataManager.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/GameControl.h"

namespace game {
namespace {

// GrantExtraArrows sets the count to this number and does not add to what is there.
constexpr int kExtraArrows = 2;

}  // namespace

// ---- More arrows

bool GameUiManger::IsOfferOpen() const {
    // Both ways of closing the offer, granting and declining, change this status, so later taps
    // and answers fall through.
    return gameControl->getShootStatus() == ShootStatus::waitContinue;
}

void GameUiManger::RefershExtralArrowBorder() {
    const bool hasVideo = GameSDKManager::s_instance->HasVideo();
    SetShown(palPayForMoreArrow, "palDescAdv", hasVideo);
    SetShown(palPayForMoreArrow, "palDescNoAdv", !hasVideo);
    SetShown(palPayForMoreArrow, "palButton/btnAdv", hasVideo);
    // The price goes only into the description that is shown, so each of the two needs a
    // "txtPrice" of its own.
    SetText(ChildOf(palPayForMoreArrow, hasVideo ? "palDescAdv" : "palDescNoAdv"), "txtPrice",
            GameConfig::castForExtralArrow);
}

void GameUiManger::ShowExtraArrowBorder() {
    // A new offer, which may ask for its own video whatever became of the last one's.
    ++arrowOffer;
    isShowVideo = false;
    palMaskGame->Show();
    UIBaseManager::ScaleInImage(palPayForMoreArrow);
}

void GameUiManger::HideExtraArrowBorder() {
    palMaskGame->Hide();
    UIBaseManager::ScaleOutImage(palPayForMoreArrow);
}

void GameUiManger::PressOfferButton(std::string_view name, bool isPressed) {
    UIBaseManager::MakeBtnScale(ChildOf<Button>(palPayForMoreArrow, name), isPressed);
}

void GameUiManger::GrantExtraArrows() {
    Arrows()->arrowCount = kExtraArrows;
    HideExtraArrowBorder();
    // Leaving waitContinue closes the offer, so a video answered later can't grant the arrows a
    // second time.
    gameControl->setShootStatus(ShootStatus::nextRound);
    RefreshArrowCountUi();
    UmengTrack::Track(UmengTrack::UseProp, 1, "revive", "", 1);
}

void GameUiManger::ClickBtnPayExtraArrow() {
    // The lock is taken only while the offer is open. A second tap within the next 1.5 seconds
    // finds it set and is not charged.
    if (!IsOfferOpen() || std::exchange(isGetExtralArrow, true)) return;
    // The release is started before the payment is tried, so the button works again even when the
    // diamonds were short.
    Run(UnLockGetExtralArrow(1.5f));
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    if (GameDataManager::ChangeDiamond(-GameConfig::castForExtralArrow)) {
        GrantExtraArrows();
    } else {
        // The offer stays open behind the shop, and the player can pay after buying diamonds.
        topUi->ClickDiamondShop();
    }
}

Routine GameUiManger::UnLockGetExtralArrow(float delay) {
    co_await Seconds{delay};
    isGetExtralArrow = false;
}

void GameUiManger::ClickBtnAdvExtraArrow() {
    if (!IsOfferOpen()) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Each tap plays the sound, but only the first asks for a video until the request is answered
    // or a new offer opens.
    if (std::exchange(isShowVideo, true)) return;
    GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForMoreArrow, this);
}

void GameUiManger::ViewAdvForExtralArrow() {
    // Clearing the flag first means that one request grants at most once, and an answer without a
    // request is ignored.
    if (!std::exchange(isShowVideo, false)) return;
    if (IsOfferOpen()) return GrantExtraArrows();
    Log::Info("a video for extra arrows was watched after their offer had closed: they are dropped");
}

void GameUiManger::ViewAdvForExtralArrowFailed() {
    // The flag is cleared before the offer is tested, so a failure that comes after closing still
    // ends the request.
    if (!std::exchange(isShowVideo, false) || !IsOfferOpen()) return;
    UIBaseManager::PromptViewAdvFailed(palPayForMoreArrow);
    // A failed video counts as declining: the offer closes and the level goes on to its finish.
    ClickBtnNotPayExtraArrow();
}

// The test matters because this method ends the level: a tap after arrows were granted must not do
// so.
void GameUiManger::ClickBtnNotPayExtraArrow() {
    if (!IsOfferOpen()) return;
    HideExtraArrowBorder();
    gameControl->setShootStatus(ShootStatus::finish);
}

// ---- Skipping a mission

void GameUiManger::ShowSkipPal() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Nothing beneath is put away: the pause or finish panel keeps its place under the mask, and takes
    // taps again once the offer is closed.
    SetShown(PalSkipMask, true);
    // The price is compared with gold and taken by ChangeGold, whatever the constant's name
    // suggests.
    ChildOf<Button>(palPayForSkip, "btnOk")->interactable =
        GameDataManager::gold >= GameConfig::skipDimondNeed;
    SetText(palPayForSkip, "btnOk/price/txtPrice", GameConfig::skipDimondNeed);
    SetShown(palPayForSkip, true);
    MoveToCenter(palPayForSkip);
}

void GameUiManger::ClickSkipYes() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Only a successful payment finishes and removes the mission. The mission list opens in either
    // case.
    if (GameDataManager::ChangeGold(-GameConfig::skipDimondNeed)) {
        MissionDataManager::FinishOneMission(MissionDataManager::GetCurMissionDataId());
        MissionDataManager::RemoveMissionAfterAward(MissionDataManager::curIndex);
    }
    UIBaseManager::PushAndGotoSenceCvs("cvsMissionSelect");
}

void GameUiManger::ClickSkipNo() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    SetShown(PalSkipMask, false);
    // The panel returns to the height noted at the start. Unscaled time lets it move even while
    // game time is stopped, as it may be above the pause panel.
    Tween::LocalMoveY(palPayForSkip->object(), posPalSkip.y, 0.5f).With(Ease::inBack).Unscaled();
}

}  // namespace game
