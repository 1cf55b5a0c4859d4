/*
 * Runs the sign-in pop-up from opening to closing. CheckSignin refuses to open unless an award is
 * due, then fixes curIndex, which the claim, its animation and the analytics event go on using
 * even after the manager has recorded the day. A claim credits the award at once; the timers that
 * follow only offer the video and take the pop-up away.
 */
#include "economy/rewards/SignUi.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/FreeEquipGuid.h"
#include "economy/rewards/Awards.h"
#include "economy/rewards/SignInDataManager.h"
#include "economy/rewards/ViewAdvForDouble.h"
#include "economy/store/CoinsShopUi.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr std::string_view kGlow = "imgAwardType/tx_gkn_hqjbfaguang";

}  // namespace

COMPONENT(SignUi, Component) {
    FIELDS(signContent, coinsShopUi, topUiManager, palMask, btnReceive, viewAdvForDouble, freeEquipGuid);
    HANDLERS(ClickBtnReceive, ClickBtnReceiveBegan, ClickBtnReceiveCancel);
}

bool SignUi::CheckSignin() {
    if (!SignInDataManager::CheckCanReceive()) return false;
    isShowDouble = false;
    curIndex = SignInDataManager::receiveCount;
    // With seven rows and receiveCount at 7, every row is taken and there is nothing to open.
    if (curIndex >= SignInDataManager::GetSignDataCount()) return false;
    isReceving = false;
    for (int i = 0; i < signContent->ChildCount(); ++i) LoadItem(i);

    palMask->Show();
    UIBaseManager::HideParticles(true);
    UIBaseManager::PushBorder("palSignin", BorderShowMode::flyFromTop);
    return true;
}

void SignUi::LoadItem(int index) {
    const SignInData* day = SignInDataManager::GetSignData(index);
    if (!day) return Log::Error("get sign data{} fail,check your conf", index);
    const Ref<Object> item = signContent->Child(index);
    // With curIndex 2, rows 0 and 1 are marked received, row 2 is marked claimable, and later rows
    // have neither mark.
    SetShown(item, "imgReceived", index < curIndex);
    SetShown(item, "imgCanReceive", index == curIndex);
    SetText(item, "btmAward/txtAwadCount", fmt::format("X{}", day->award));
    UIBaseManager::SetAwardTypeSprite(day->awtype, ChildOf<Image>(item, "btmAward/imgAwardType"));
    SetShown(item, kGlow, index == curIndex);
}

void SignUi::ClickBtnReceive() {
    // Stays set until CheckSignin opens the pop-up again, so a second tap during the 1.5 seconds
    // before closing cannot credit twice.
    if (std::exchange(isReceving, true)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Taken by value because the delayed offer needs it after this call has returned. The
    // dereference relies on CheckSignin having refused an index past the last row.
    const SignInData day = *SignInDataManager::GetSignData(curIndex);
    Awards::Credit(day.awtype, day.award, Awards::kSignIn);
    SignInDataManager::ReceiveSign();

    Run(Celebrate(day.awtype));
    ShowReceipt(day);
    // Must come before Close, which reads isShowDouble to decide about the particles.
    After(0.8f, [this, day] { OfferDouble(day); });
    After(1.5f, [this] { Close(); });

    GameDataManager::NewSign();
    EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::sign);
    freeEquipGuid->RefreshBtnEquipGuid();
    // Days are reported counting from one, so row 0 is sent as 1.
    UmengTrack::Track(UmengTrack::sign, 0, ToText(curIndex + 1));
}

Routine SignUi::Celebrate(AwardType type) {
    co_await NextFrame{};
    MusicManager::PlaySoundWithEvent(SoundEvent::reward);
    if (type == AwardType::gold) coinsShopUi->RechargeEvent();
}

void SignUi::ShowReceipt(const SignInData& day) {
    const Ref<Object> item = signContent->Child(curIndex);
    SetShown(item, kGlow, false);
    SetShown(item, "imgCanReceive", false);
    UIBaseManager::FideIn(ChildOf(item, "imgReceived"), 0.5f, Ease::linear);
    Awards::RefreshCounterOnArrival(topUiManager, day.awtype);

    const Object& button = btnReceive->object();
    UIBaseManager::AwardPromMoveUp(button.Parent(), 75, day.awtype, day.award,
                                   button.LocalPosition() + Vec3(0, 50, 0))
        ->object()
        .Destroy(UIBaseManager::kAwardPromTime);
}

void SignUi::OfferDouble(const SignInData& day) {
    isShowDouble = viewAdvForDouble->CheckHasAdv({day.awtype}, {day.award},
                                                 SDKEventType::viewAdvForDoubleSign, freeEquipGuid);
}

void SignUi::Close() {
    palMask->Hide();
    // Removed by name rather than from the top, since the double offer may have been pushed above
    // it by now.
    UIBaseManager::RemoveBorder("palSignin");
    if (!isShowDouble) UIBaseManager::ShowParticles(true);
}

void SignUi::ClickBtnReceiveBegan() {
    UIBaseManager::MakeBtnScale(btnReceive, true);
}

void SignUi::ClickBtnReceiveCancel() {
    UIBaseManager::MakeBtnScale(btnReceive, false);
}

}  // namespace game
