/*
 * Drives a row of menu buttons, their badges and the settings panel. InitUi brings badges and
 * switches up to date from the data managers; the click handlers then open pages through
 * UIBaseManager. For the buttons with press handlers, Began gives the pressed look and Cancel
 * takes it back without opening anything. The settings panel is guarded by the shared flag
 * UIBaseManager::isBottomBan, which opening sets and closing clears.
 */
#include "screens/BottomManager.h"

#include "economy/rewards/AchievementDataManager.h"
#include "economy/rewards/DailyDataManager.h"
#include "economy/rewards/GiftDataManager.h"
#include "engine/host/Device.h"
#include "foundation/MusicManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

// The badge is hidden at zero, though its text is still written.
void SetBadge(Ref<Button> button, int count) {
    SetShown(button, "imgReceive", count > 0);
    SetText(button, "imgReceive/txtCount", count);
}

}  // namespace

COMPONENT(BottomManager, Component) {
    FIELDS(btnRecharge, btnOffline, btnGiftBox, btnPerson, palMask, btnMusicInSet, btnSoundInSet,
           pageAddress);
    HANDLERS(ClickBtnEquipShop, ClickGiftBoxEnd, ClickBtnPersonEnd, ClickBackBtn, ClickBtnSetting,
             ClickCloseSetting, ClickBtnSoundInSet, ClickBtnMusicInSet, ClickBtnFaceBook,
             ClickBtnRechageBegan, ClickBtnRechageCancel, ClickBtnGiftBoxBegan, ClickGiftBoxCancel,
             ClickBtnPersonBegan, ClickBtnPersonCancel, ClickBtnOfflineBegan, ClickOfflineCancel);
}

// The gift and person buttons may be absent and are then skipped. The music and sound buttons are
// used unchecked, so the scene must assign them.
void BottomManager::InitUi() {
    if (btnGiftBox) RefreshGiftData();
    if (btnPerson) RefreshReceiveData();
    SetBtnMask(btnMusicInSet, MusicManager::isMusicEnable);
    SetBtnMask(btnSoundInSet, MusicManager::isSoundEnable);
}

void BottomManager::RefreshGiftData() {
    SetBadge(btnGiftBox, GiftDataManager::GetReceiveGiftCount());
}

void BottomManager::RefreshReceiveData() {
    // Runs before the counting, so that the badge reflects its result. Two daily rewards and three
    // achievements show as 5.
    DailyDataManager::CheckComplete();
    SetBadge(btnPerson,
             DailyDataManager::GetCanReceiveCount() + AchievementDataManager::GetCanReceiveCount());
}

void BottomManager::SetBtnMask(Ref<Button> button, bool isOn) {
    button->GetImage()->overrideSprite = UiSprite(isOn ? "public/shezhi_2" : "public/shezhi_1");
}

void BottomManager::ClickBtnEquipShop() {
    UIBaseManager::PushAndGotoCvs("cvsEquipShop");
}

void BottomManager::ClickGiftBoxEnd() {
    UIBaseManager::PushAndGotoCvs("cvsGift");
}

void BottomManager::ClickBtnPersonEnd() {
    UIBaseManager::PushAndGotoCvs("cvsArchieve");
}

void BottomManager::ClickBackBtn() {
    UIBaseManager::BackAndHideCvs();
}

void BottomManager::ClickBtnSetting() {
    // Sets the flag and reads its old value in one step, so a second click cannot push the panel
    // twice. Nothing opens either while other code holds the flag.
    if (std::exchange(UIBaseManager::isBottomBan, true)) return;
    UIBaseManager::HideParticles(true);
    palMask->Show();
    UIBaseManager::PushBorder("palSetting", BorderShowMode::flyFromTop);
}

void BottomManager::ClickCloseSetting() {
    // The mirror of opening: if the flag was not set, it returns before PopBorder, which would
    // otherwise be called with no settings panel pushed by this class.
    if (!std::exchange(UIBaseManager::isBottomBan, false)) return;
    UIBaseManager::ShowParticles(true);
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    palMask->Hide();
    UIBaseManager::PopBorder();
}

void BottomManager::ClickBtnSoundInSet() {
    // The setting flips first, so the click sound is requested under the new setting and the mask
    // drawn below shows the new state.
    MusicManager::ChangeSoundEnable();
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    SetBtnMask(btnSoundInSet, MusicManager::isSoundEnable);
}

void BottomManager::ClickBtnMusicInSet() {
    // Flips the music alone; the click goes through the sound events, and the mask is read after
    // the flip.
    MusicManager::ChangeMusicEnable();
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    SetBtnMask(btnMusicInSet, MusicManager::isMusicEnable);
}

void BottomManager::ClickBtnFaceBook() {
    // Without a configured address the button does nothing.
    if (!pageAddress.empty()) Device::OpenUrl(pageAddress);
}

void BottomManager::ClickBtnRechageBegan() {
    UIBaseManager::ChangeBtnStatusScale(btnRecharge, true);
}

void BottomManager::ClickBtnRechageCancel() {
    UIBaseManager::ChangeBtnStatusScale(btnRecharge, false);
}

void BottomManager::ClickBtnGiftBoxBegan() {
    UIBaseManager::ChangeBtnStatusScale(btnGiftBox, true);
}

void BottomManager::ClickGiftBoxCancel() {
    UIBaseManager::ChangeBtnStatusScale(btnGiftBox, false);
}

void BottomManager::ClickBtnPersonBegan() {
    UIBaseManager::ChangeBtnStatusScale(btnPerson, true);
}

void BottomManager::ClickBtnPersonCancel() {
    UIBaseManager::ChangeBtnStatusScale(btnPerson, false);
}

// This button swaps its sprite while pressed instead of scaling, and ClickOfflineCancel puts the
// other sprite in place.
void BottomManager::ClickBtnOfflineBegan() {
    UIBaseManager::ChangeBtnStatus(btnOffline, "", UIBaseManager::GetUiSpritePath("mainmenu/ne_ty_wifi1"),
                                   "");
}

void BottomManager::ClickOfflineCancel() {
    UIBaseManager::ChangeBtnStatus(btnOffline, "", UIBaseManager::GetUiSpritePath("mainmenu/ne_ty_wifi3"),
                                   "");
}

}  // namespace game
