/*
 * Drives the guide button, which has two states decided by the list of waiting unlocks. While that
 * list has entries, the button shows the first as finished and a click collects it; otherwise it
 * shows the first unowned item of the configured guide, and a click opens a mode that counts
 * towards it. RefreshBtnEquipGuid sets the state and runs again after each collection, so several
 * waiting items are handed out one by one.
 */
#include "economy/equipment/FreeEquipGuid.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr float kFadeTime = 0.5f;

void GotoPlay(GameMode mode, std::string_view screen) {
    // Set before the screen is pushed, so that the selection screen opens with its mode already in
    // place.
    GameDataManager::gameMode = mode;
    UIBaseManager::PushAndGotoCvs(screen);
}

}  // namespace

void FreeEquipGuidFunction::GotoPlayTraining() {
    GotoPlay(GameMode::train, "cvsTrainSelect");
}

void FreeEquipGuidFunction::GotoPlayChallenge() {
    GotoPlay(GameMode::mission, "cvsMissionSelect");
}

void FreeEquipGuidFunction::GotoPlayClassic() {
    GotoPlay(GameMode::classicsolo, "cvsClassicSelect");
}

void FreeEquipGuidFunction::GotoPlayRush() {
    GotoPlay(GameMode::rush, "cvsRushSelect");
}

void FreeEquipGuidFunction::GotoPlayFor(EquipUnlockCond cond) {
    switch (cond) {
        using enum EquipUnlockCond;
        case passTraining:
        case passTrainingPerfect: return GotoPlayTraining();
        case passChallenge: return GotoPlayChallenge();
        case winClassic: return GotoPlayClassic();
        case winTime: return GotoPlayRush();
        default: return;
    }
}

COMPONENT(FreeEquipGuid, Component) {
    FIELDS(btnEquipShop);
    HANDLERS(ClickBtnStartGame);
}

const EquipData* FreeEquipGuid::GetFirstGuidEquip() {
    for (const int id : GameConfig::freeEquipGuid) {
        // Configured ids beyond the table are skipped before either lookup. The order of the
        // configured list decides which item is shown first.
        const bool exists = id >= 1 && id <= EquipDataManager::GetEquipTotalCount();
        if (exists && !EquipDataManager::IsOwnedEquip(id)) return &EquipDataManager::GetEquipData(id);
    }
    return nullptr;
}

void FreeEquipGuid::RefreshBtnEquipGuid() {
    // Unlocks the button for the state shown next, including after ReceiveEquip.
    isStart.Release();
    SetShown(btnEquipShop, "flagNewEquip", EquipDataManager::GetNewEquipCount() > 0);
    const bool isFinished = EquipDataManager::GetNewUnlockEquipsCount() > 0;
    const EquipData* equip = isFinished ? &EquipDataManager::GetNewUnlockEquip(0) : GetFirstGuidEquip();
    // Hides the guide when nothing waits and nothing is left to earn. The shop's badge is already
    // up to date by then, as it belongs to another button.
    if (!equip) return object().Hide();

    SetText(this, "txtStatus", isFinished ? "Finish" : "In progress...");
    SetShown(this, "btmFinish", isFinished);
    if (isFinished) EquipDisplay::PlayGlow(this);
    RefreshPublicInfo(*equip);
    UIBaseManager::ArrFideIn(this, kFadeTime);
}

void FreeEquipGuid::RefreshPublicInfo(const EquipData& equip) {
    SetShown(this, "imgMission", equip.unlockCond == EquipUnlockCond::passTrainingPerfect);
    SetText(this, "txtMission", EquipDataManager::GetSmplDescForUnlock(equip));
    SetText(this, "txtPercent", EquipDataManager::GetUnlockPercent(equip.unlockCond));
    SetText(this, "txtTarget", fmt::format(" / {}", equip.requied));
    EquipDisplay::ShowIcon(this, equip);
}

void FreeEquipGuid::ClickBtnStartGame() {
    // The 2 matches the 0.5 and 1.5 seconds that ReceiveEquip waits before its refresh releases
    // the lock.
    if (!isStart.Take(2)) return;
    if (EquipDataManager::GetNewUnlockEquipsCount() > 0) {
        Run(ReceiveEquip());
    } else {
        StartGame();
    }
}

Routine FreeEquipGuid::ReceiveEquip() {
    MusicManager::PlaySoundWithEvent(SoundEvent::compeleteOnmeMission);
    Run(MusicManager::PlaySoundWithEvent(1, SoundEvent::collectACoin));
    // The id is kept because index 0 means another item, or none, once this one is removed. No
    // wait lies between reading and removing it.
    const int id = EquipDataManager::GetNewUnlockEquipId(0);
    EquipDataManager::ReceiveNewEquip(id);
    EquipDataManager::RemoveNewUnlockEquips(id);
    UIBaseManager::CloneEquipFlyToEquip(ChildOf(this, "imgEquip"), btnEquipShop, 1, true);
    co_await Seconds{0.5f};
    UIBaseManager::ArrFideOut(this, kFadeTime);
    // Leaves the fade-out time to end before the refresh fades the next item in.
    co_await Seconds{1.5f};
    RefreshBtnEquipGuid();
}

void FreeEquipGuid::StartGame() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    const EquipData* equip = GetFirstGuidEquip();
    if (!equip) return;
    EquipUnlockCond cond = equip->unlockCond;
    // Wins in either mode count here, and GotoPlayFor has no single place to go for that, so one
    // of the two is picked at random: 0 gives classic, 1 gives rush.
    if (cond == EquipUnlockCond::winMulti || cond == EquipUnlockCond::winMultiGold) {
        cond = Random::Range(0, 2) == 0 ? EquipUnlockCond::winClassic : EquipUnlockCond::winTime;
    }
    FreeEquipGuidFunction::GotoPlayFor(cond);
}

}  // namespace game
