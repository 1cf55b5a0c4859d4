/*
 * Holds the common part of the HUDs for matches against a rival. Subclasses supply Arena and
 * Rival, from which the plates get their sides and pictures, so both must be ready by StartProc.
 * The pause panel slides in and back while the match runs on, and Forfeit ends it.
 */
#include "hud/VersusUiManager.h"

#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/MatchPlayers.h"
#include "modes/ArenaData.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "shooting/GameControl.h"

namespace game {

COMPONENT(VersusUiManager, GameUiBaseManager) {
    FIELDS(btmPlayer1, btmPlayer2, palGameResult, imgTimeOutFade);
}

void VersusUiManager::AwakeProc() {
    JoinMatch();
    palPause = ChildOf(this, "palPause");
}

void VersusUiManager::StartProc() {
    LoadGameBorder();
    ResetScore();
    CheckIsTryEquip();
    // Taken before the panel first moves, as ResumeGame sends it back to this height.
    initPausePos = palPause->LocalPosition();
    GameSDKManager::s_instance->ShowBannerToTop(false);
}

void VersusUiManager::LoadGameBorder() {
    for (const bool isSelf : {true, false}) {
        SetText(PlateOf(isSelf), "txtgName", MatchPlayers::Name(isSelf));
        ShowPictures(PlateOf(isSelf), isSelf);
        SetShown(PlateOf(isSelf), "imgSelf", isSelf);
    }
}

int VersusUiManager::SlotOf(bool isSelf) const {
    // The two slots add up to 3: with self at 2, the rival gets 1.
    return isSelf ? Arena().self : 3 - Arena().self;
}

void VersusUiManager::ShowPictures(Widget block, bool isSelf) {
    MatchPlayers::ShowPictures(block, isSelf, Rival(), this);
}

void VersusUiManager::AimTimeCritica() {
    constexpr float kFadeTime = 0.375f;
    constexpr int kFlashes = 10;
    // RushUiManager calls this on every critical tick, so the flag keeps the flash from starting
    // again. Ten rounds of 0.75 s last 7.5 s.
    if (std::exchange(gameControl->isTimeCritical, true)) return;
    SetShown(imgTimeOutFade, true);
    Tween::Sequence()
        .Append(imgTimeOutFade->FadeTo(1, kFadeTime))
        .Append(imgTimeOutFade->FadeTo(0, kFadeTime))
        .Loops(kFlashes);
}

void VersusUiManager::OnUpdate() {
    if (!Input::BackPressed()) return;
    // The sound is picked first, since the calls below flip isPause.
    MusicManager::PlaySoundWithEvent(isPause ? SoundEvent::borderFlyOut : SoundEvent::borderFlyIn);
    isPause ? ResumeGame() : pauseGame();
}

void VersusUiManager::pauseGame() {
    isPause = true;
    SetShown(panelMask, true);
    DarkBackgroud(panelMask);
    SetShown(btnPauseGame, false);
    MoveToCenter(palPause);
}

void VersusUiManager::ResumeGame() {
    isPause = false;
    LightBackgroud(panelMask);
    SetShown(btnPauseGame, true);
    MoveToTop(palPause, initPausePos.y);
}

void VersusUiManager::Forfeit() {
    PrepareForMenus();
    GameDataManager::SetStaticData(GameStasticsType::winSteak, 0);
    UmengTrack::Track(UmengTrack::Level, 3, Arena().umengID);
    gameControl->setShootStatus(ShootStatus::gameOver);
}

}  // namespace game
