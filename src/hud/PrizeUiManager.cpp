/*
 * Runs the HUD of the prize draw: it shows each prize as it is won, lists them on the finish panel
 * and sells more arrows or another game. A prize pops up in the middle, then its picture flies to
 * the bottom slot picked by PrizeDataManager's count; the finish panel is filled from the same
 * manager's list. More arrows cost diamonds or a video; both ways pass through TakeArrowLock and
 * end in RefillArrows, which hands the game back to the controller. Payments go through
 * PayDiamonds, which opens the diamond shop on a shortfall.
 */
#include "hud/PrizeUiManager.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "foundation/SceneOperator.h"
#include "modes/prize/PrizeDataManager.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

constexpr int kRefillArrows = 3;

}  // namespace

COMPONENT(PrizeUiManager, GameUiManger) {}

void PrizeUiManager::AwakeProc() {
    JoinMatch();
    palPause = ChildOf(cvsGame, "palPause");
    palFinish = ChildOf(cvsGame, "palFinishBorder");
}

void PrizeUiManager::StartProc() {
    RecordRestPositions();
    LoadSelfHead();
    LoadGameBorder();
    GameSDKManager::s_instance->ShowBannerToTop(false);
}

void PrizeUiManager::LoadGameBorder() {
    ShowOwnHead(btmGameData);
    ResetDistanceShow(GameDataManager::GetGameLevData()->distBridle);
}

// ---- Prizes

void PrizeUiManager::SetEquipPrizeInfo(Widget card, const PrizeInfo& prizeInfo) {
    const EquipData& equip = EquipDataManager::GetEquipData(prizeInfo.id);
    UIBaseManager::RefreshPrizeImage(ChildOf<Image>(card, "prizeShow/imgEquip"), prizeInfo.awardType,
                                     prizeInfo.id);
    SetText(card, "txtTitle", prizeInfo.isNew ? "NEW EQUIPMENT!" : "BECOME STRONGER!");
    SetText(card, "palProp/txtName", equip.name);

    // Each row reads from what the property was to what it is, a property that the prize left as it was too.
    const std::array before{prizeInfo.orcData1, prizeInfo.orcData2};
    // The prize carries two old values, matched to the equipment's properties by position:
    // orcData1 belongs to levelDataList[0] and row prop1. Equipment with a single property fills
    // prop1 and leaves prop2 untouched. The new values don't come with the prize but are read from
    // the equipment data at the time of this call.
    for (size_t i = 0; i < std::min(before.size(), equip.levelDataList.size()); ++i) {
        const PropType type = equip.levelDataList[i].propType;
        const Ref<Object> row = ChildOf(card, fmt::format("palProp/prop{}", i + 1));
        row->Show();
        UIBaseManager::SetPropEffectSprite(type, ChildOf<Image>(row, "imgProp"));
        SetText(row, "orcData", EquipDataManager::GetPropDataDesc(type, before[i]));
        SetText(row, "newData",
                EquipDataManager::GetPropDataDesc(type, EquipDataManager::GetEquipPropData(equip, type)));
    }
}

Ref<Object> PrizeUiManager::CreateSmallPrize(Widget parent, const PrizeInfo& prizeInfo) {
    const Ref<Object> card = ResourceManager::CreateUiObj("btmPrizeAward", parent);
    SetSmallPrizeInfo(ChildOf(card, "prizeShow"), prizeInfo);
    return card;
}

void PrizeUiManager::ShowPrize(const PrizeInfo& prizeInfo) {
    if (prizeInfo.awardType != AwardType::equip) {
        Run(PresentPrize(CreateSmallPrize(cvsGame, prizeInfo)));
        return;
    }
    const Ref<Object> card = ResourceManager::CreateUiObj("palEquipPrize", cvsGame);
    SetEquipPrizeInfo(card, prizeInfo);
    Run(PresentPrize(card));
}

Routine PrizeUiManager::PresentPrize(Ref<Object> popup) {
    constexpr float kFlightTime = 0.8f;
    popup->SetLocalPosition(Vec3(0));
    popup->SetLocalScale(0);
    Run(MusicManager::PlaySoundWithEvent(0.2f, SoundEvent::classicCupAppear));
    Tween::Scale(popup, 1, 0.3f);
    Tween::LocalMoveY(popup, 100, 0.5f);
    co_await Seconds{2.5f};

    // The slot is chosen after the wait, from the count at that moment: a count of 3 picks
    // offset3.
    const Ref<Object> slot =
        ChildOf(btmGameData, fmt::format("btmPrize/offset{}", PrizeDataManager::GetPrizeCount()));
    const Ref<Object> prize = ChildOf(popup, "prizeShow");
    // Only the picture flies on. It has to leave the popup before that expires, and keeping its
    // world position lets the flight start from where it is seen.
    prize->SetParent(slot, Keep::world);
    Tween::LocalMove(prize, Vec3(0), kFlightTime);
    Tween::Scale(prize, 0.5f, kFlightTime);
    Expire(popup, 0.3f);
    co_await Seconds{kFlightTime};

    SetShown(slot, "btmAward", true);
    MusicManager::PlaySoundWithEvent(SoundEvent::collectACoin);
}

// ---- The finish

void PrizeUiManager::FinishPassTargetGame() {
    DarkBackgroud(panelMask);
    reflushFinishBoder();
    SetShown(btnPauseGame, false);
    MoveToCenter(palFinish);
    SetShown(palFinish, "btnRestart", true);
    SetText(palFinish, "btnRestart/price/txtPrice", GameConfig::payForGiftGameOnce);
    SetShown(palFinish, "btnGotoLogo", true);
    PlayShopScale();
    After(0.5f, [this] { showInterstitial(0); });
}

void PrizeUiManager::showInterstitial(int) {
    GameSDKManager::s_instance->ShowInterstitial();
}

void PrizeUiManager::reflushFinishBoder() {
    const PrizeInfo* equip = PrizeDataManager::GetEquipPrize();
    SetShown(palFinish, "palEquipPrize/txtProm", !equip);
    SetShown(palFinish, "palEquipPrize/equipShow", equip != nullptr);
    if (equip) SetEquipPrizeInfo(ChildOf(palFinish, "palEquipPrize/equipShow"), *equip);

    const Ref<Object> smallPrizes = ChildOf(palFinish, "palSmallPrize");
    bool hasSmallPrize = false;
    for (const PrizeInfo& prize : PrizeDataManager::prizesThisGame) {
        // The equipment on the big card is left out of the row: with that and one prize of another
        // type the row gets one card, with that alone it is hidden.
        const bool isOnCard = prize.awardType == AwardType::equip && prize.id == equip->id;
        if (!isOnCard) CreateSmallPrize(smallPrizes, prize);
        hasSmallPrize |= !isOnCard;
    }
    // An empty row would leave a gap under the card.
    SetShown(smallPrizes, hasSmallPrize);
    SetText(palFinish, "txtDesc",
            PrizeDataManager::GetPrizeCount() == 0 ? "The prize hasn't been opened yet."
                                                   : "Your prizes include:");
}

bool PrizeUiManager::PayDiamonds() {
    if (GameDataManager::ChangeDiamond(-GameConfig::payForGiftGameOnce)) return true;
    topUi->ClickDiamondShop();
    return false;
}

void PrizeUiManager::ClickBtnRestart() {
    // Payment comes first, so a player who can't afford another game keeps this one's prize data,
    // with the shop now open.
    if (!PayDiamonds()) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    PrizeDataManager::ResetPrizeGameData();
    SceneOperator::GotoScene("Loading");
}

// ---- More arrows

void PrizeUiManager::RefershExtralArrowBorder() {
    SetShown(palPayForMoreArrow, "palButton/btnAdv", GameSDKManager::s_instance->HasVideo());
}

// The first call takes the lock and starts the routine that releases it; calls until then get
// false.
bool PrizeUiManager::TakeArrowLock() {
    if (std::exchange(isGetExtralArrow, true)) return false;
    Run(UnLockGetExtralArrow(1.5f));
    return true;
}

void PrizeUiManager::ClickBtnPayExtraArrow() {
    if (!IsOfferOpen()) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // The lock is taken before the payment, so a quick second tap can't be charged again. It also
    // stays taken for its time when the payment fails.
    if (TakeArrowLock() && PayDiamonds()) RefillArrows();
}

void PrizeUiManager::ClickBtnAdvExtraArrow() {
    if (!IsOfferOpen()) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // One request at a time: while the flag is up, further taps ask for no second video.
    // ViewAdvForExtralArrow lowers it.
    if (std::exchange(isShowVideo, true)) return;
    GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForDrawPrize, this);
}

void PrizeUiManager::ViewAdvForExtralArrow() {
    // An answer without a pending request is ignored, so one request gives arrows at most once.
    if (!std::exchange(isShowVideo, false)) return;
    if (IsOfferOpen() && TakeArrowLock()) return RefillArrows();
    Log::Info("a video for more arrows was watched after their offer had closed: they are dropped");
}

void PrizeUiManager::RefillArrows() {
    // Sets the count rather than adding to it, and does so before the controller decides between
    // finish and next round.
    Arrows()->arrowCount = kRefillArrows;
    HideExtraArrowBorder();
    gameControl->JudegeFinishOrGoNextRound();
    UmengTrack::Track(UmengTrack::UseProp, 1, "revive", "", 1);
    RefreshArrowCountUi();
}

}  // namespace game
