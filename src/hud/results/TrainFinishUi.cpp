/*
 * Presents the result of a training level and settles what playing on costs. `StartProc` fills the
 * screen once, starts the timed steps and hands out the chest of a first pass. A pass and a
 * failure each have their own chain of offers, tried in order. Retry and next level take their
 * strength in different ways, but both end in `PlayLevel`. The click locks, shared by nothing but
 * the button handlers and the back key, keep quick presses from paying or opening something twice.
 */
#include "hud/results/TrainFinishUi.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipUnlockEvent.h"
#include "economy/rewards/ChestDataManager.h"
#include "economy/rewards/ViewAdvForDouble.h"
#include "economy/store/RechargeDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/AdPacing.h"
#include "platform/GameSDKManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr size_t kChestSlots = 2;

bool AsksForRating(int level) {
    return (level == 5 || level == 9) && !GameDataManager::isLike;
}

}  // namespace

COMPONENT(TrainFinishUi, TrainResultScreen) {
    FIELDS(topUi, btmNostrenth, txtStrength, unlockEvent, viewAdvForDouble);
    HANDLERS(RetryGame, GoNextLev, GotoGame, ClickBtnBuyStrength, ClickBtnViewVedio, ClickBtnCloseStrenth,
             ClickBtnViewVedioBegan, ClickBtnViewVedioCancel, ClickBtnBuyStrengthBegan,
             ClickBtnBuyStrengthCancel);
}

void TrainFinishUi::StartProc() {
    // Released on every show, before the early return, so that a lock left from an earlier press
    // can't block `GoNextLev`.
    isPlaying.Release();
    UIBaseManager::UiInit(palMask);
    if (std::exchange(isInit, true)) return;

    InitElem();
    RefreshFinishData();
    const Ref<Object> strengthBadge = txtStrength->object().Parent();
    strengthBadge->Hide();
    Run(UIBaseManager::ShowObjDelay(1, strengthBadge));
    RefreshStrength();
    Run(ShowSuccessStepByStep());

    if (AdPacing::AllowsInterstitial()) GameSDKManager::s_instance->ShowInterstitial();
    UIBaseManager::ShowBanner();
    CheckChestEvent();
}

void TrainFinishUi::OnUpdate() {
    RefreshStrength();
    if (Input::BackPressed() && !isGuid.IsHeld()) UIBaseManager::EspaseProc();
}

/// Strength may arrive at any moment: from the shop, a chest or the clock.
void TrainFinishUi::RefreshStrength() {
    txtStrength->text = ToText(GameDataManager::strenth);
    SetShown(btnRetry, "imgNoStrenth", GameDataManager::strenth <= 0);
}

// ---- Steps

Routine TrainFinishUi::ShowSuccessStepByStep() {
    co_await Seconds{0.1f};
    ShowScore(0.5f);
    co_await Seconds{0.5f};
    ShowResult(Ease::outQuad);
    co_await NextFrame{};
    // Scheduled before the offers, so the buttons appear whichever offer comes up, or none.
    After(0.5f, [this] { ShowButtons(); });
    IsPassed() ? ShowPassOffers() : ShowFailureOffers();
}

void TrainFinishUi::ShowButtons() {
    TrainResultScreen::ShowButtons();
    // Follows the base method, so that this has the last word on `btnNext`: after the final level
    // there is nothing to go on to.
    SetShown(btnNext, HasNextLevel());
}

void TrainFinishUi::ShowPassOffers() {
    const int level = GameDataManager::curTrainLevel;
    if (AsksForRating(level)) {
        PushGuide("palRate");
    } else if (level == GameConfig::multigameUnlock - 1) {
        // The level alone picks this branch, so at this level no equipment or level-up offer is
        // tried, even if the guide is not due.
        if (!GameDataManager::isGuidClassic && GameDataManager::classicPlayCount <= 0)
            PushGuide("palClassicGuid");
    } else if (level == GameConfig::challengeUnlock - 1) {
        if (GameDataManager::isGuidChallenge) return;
        // While the lock is held, for up to 10 s, `OnUpdate` ignores the back key.
        isGuid.Take(10);
        PushGuide("palChallengeGuid");
    } else if (!unlockEvent->CheckNewEquipUnlock(EquipUnlockCond::passTrainingPerfect) &&
               !unlockEvent->CheckNewEquipUnlock(EquipUnlockCond::passTraining)) {
        // Reached only when neither the perfect pass nor the plain pass unlocked any equipment.
        CheckLevelUp();
    }
}

void TrainFinishUi::ShowFailureOffers() {
    if (!CheckLevelUp() && !CheckTryEquip()) UIBaseManager::CheckFailedPushEquip(this);
}

// ---- The chest

void TrainFinishUi::CheckChestEvent() {
    if (!GameDataManager::isNewTraining) return;
    // An unlocked level of 7 means that 6 was passed; a value of 1 would give 0, which the clamp
    // raises to 1.
    const int passedLevel =
        std::clamp(GameDataManager::GetUnlockTrainLev() - 1, 1, GameDataManager::totalTrainLevel);
    const int chestId = GameDataManager::GetTrainLevData(passedLevel)->chestid;
    // Cleared before the chest is looked at, so a level without one uses up the flag too, and no
    // later call can hand out the same chest again.
    GameDataManager::SetNewTrainingFlag(false);
    if (chestId <= 0) return;

    ChestDataManager::ReceiveChest(chestId);
    const ChestData& chest = ChestDataManager::GetChest(chestId);
    ShowChest(chest);
    // The lambda holds its own copy of the chest, so it doesn't depend on the reference staying
    // valid for 0.3 s.
    After(0.3f, [this, chest] {
        viewAdvForDouble->CheckHasAdv(chest.awtype, chest.award, SDKEventType::viewAdvForDoubleChest);
    });
}

void TrainFinishUi::ShowChest(const ChestData& chest) {
    const Ref<Object> table = ChildOf(SuccessElem, "imgTable");
    for (const char* name : {"imgAwardExp", "imgAwardGold"}) {
        const Ref<Object> figure = ChildOf(table, name);
        // Both figures move up by 50 to make room for the row of chest awards.
        figure->SetLocalY(figure->LocalPosition().y + 50);
    }
    const Ref<Object> row = ChildOf(table, "imgChest");
    row->Show();
    for (size_t i = 0; i < kChestSlots; ++i) {
        const Ref<Object> slot = ChildOf(row, fmt::format("imgAward{}", i + 1));
        // A chest with a single award fills `imgAward1` and hides `imgAward2`.
        slot->SetActive(i < chest.award.size());
        if (i >= chest.award.size()) continue;
        UIBaseManager::SetAwardTypeSprite(chest.awtype[i], slot->Get<Image>());
        SetText(slot, "txtAward", chest.award[i]);
    }
}

// ---- Playing on

void TrainFinishUi::RetryGame() {
    // The lock covers both outcomes: a double press neither opens the pop-up twice nor takes two
    // strengths.
    if (!isShowStrengthNoEnough.Take(2)) return;
    if (GameDataManager::strenth <= 0) {
        UIBaseManager::PushBorder("btmNostrenth", BorderShowMode::scaleUp);
        // The video is offered only if one is available at this moment.
        SetShown(btmNostrenth, "palButton/btnViewVedio", GameSDKManager::s_instance->HasVideo());
        return;
    }
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    GameDataManager::ChangeStrenth(-1);
    PlayLevel();
}

void TrainFinishUi::GoNextLev() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    if (!isPlaying.Take(1.5f)) return;
    // Looks one level ahead, which needs a next level to exist; `ShowButtons` hides the button
    // otherwise.
    const float distance = GameDataManager::GetTrainLevData(GameDataManager::curTrainLevel + 1)->distBridle;
    if (UIBaseManager::CheckMeetEquipLimit(EquipDataManager::GetEquipPowerLimit(distance), this))
        GoPlayGame();
}

void TrainFinishUi::GoPlayGame() {
    // The strength is taken before `GotoGame` raises the level, so a player without any is sent to
    // buy some and stays on the current level.
    if (!CDManager::CastOneStrenth()) return topUi->ClickBtnStrength();
    const StrengthData& pack = *RechargeDataManager::GetStrengthData(0);
    // Reports the price of a single strength; the cast keeps the fraction, so a pack of 2 for 3
    // gives 1.5 and not 1.
    UmengTrack::Track(UmengTrack::UseProp, 1, "strenth", "", static_cast<float>(pack.price) / pack.count);
    GotoGame();
}

void TrainFinishUi::GotoGame() {
    ++GameDataManager::curTrainLevel;
    PlayLevel();
}

// ---- Out of strength

void TrainFinishUi::PressButton(std::string_view name, bool isPressed) {
    UIBaseManager::MakeBtnScale(ChildOf<Button>(btmNostrenth, name), isPressed);
}

void TrainFinishUi::ClickBtnBuyStrength() {
    if (isBuyStrength.Take(2)) topUi->ClickBtnStrength();
}

void TrainFinishUi::ClickBtnCloseStrenth() {
    UIBaseManager::PopBorder();
}

void TrainFinishUi::ClickBtnViewVedio() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    if (!isShowVedio.Take(3)) return;
    GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForTrain, this);
}

void TrainFinishUi::ViewVedioForTrainSuccess() {
    // The video pays for this try: `curTrainLevel` stays as it is, and no strength is taken.
    PlayLevel();
}

void TrainFinishUi::ViewVedioForTrainFailed() {
    UIBaseManager::PromptViewAdvFailed(ChildOf(btmNostrenth, "btnViewVedio"));
}

}  // namespace game
