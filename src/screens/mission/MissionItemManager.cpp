/*
 * Fills one card of the mission list and answers its buttons. A card holds no mission of its own:
 * it looks one up by `index` whenever it needs it, so its slot has to follow the pool as missions
 * leave. The manager above it does the work that touches the whole list, such as paying, skipping
 * and renumbering. Once a card starts to fade, its buttons do nothing.
 */
#include "screens/mission/MissionItemManager.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipUnlockEvent.h"
#include "foundation/BitMapManager.h"
#include "foundation/MusicManager.h"
#include "foundation/SpriteAnimation.h"
#include "modes/mission/MissionDataManager.h"
#include "platform/UmengTrack.h"
#include "screens/UIBaseManager.h"
#include "screens/mission/MissionUIManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

// The break goes before each line but the first, so two goals give "A\nB" with no trailing break,
// and a mission without goals gives an empty text.
std::string GoalLines(const GameLevData& mission) {
    std::string lines;
    for (const GameTargetData& goal : mission.gameTargetList) {
        if (!lines.empty()) lines += '\n';
        lines += GameLevTargetManager::GetTargetDescForMission(goal);
    }
    return lines;
}

}  // namespace

COMPONENT(MissionItemManager, Component) {
    HANDLERS(GotoGameCallBack, RemoveAfterAward, ClickSkipBtn);
}

void MissionItemManager::OnCreated() {
    // The manager is found by walking up the hierarchy, so a card must be created somewhere below
    // it.
    missionUIManager = object().GetAbove<MissionUIManager>();
}

void MissionItemManager::SetItemContent() {
    // SetMissionIdx must have run first, with a slot that is in the pool. Ids count from 0 and
    // titles from 1, so id 0 reads CHALLENGE1.
    const GameLevData& mission = *MissionDataManager::GetCurMissionData(index);
    SetText(this, "txtTarget", GoalLines(mission));
    UIBaseManager::SetAwardTypeSprite(mission.awardType, ChildOf<Image>(this, "imgGold"));
    SetText(this, "txtGold", fmt::format("x {}", GameLevTargetManager::BalanceMissionReward(index)));
    SetText(this, "txtMissionIdx", fmt::format("CHALLENGE{}", mission.id + 1));
    CheckFinish(BitMapManager::GetBitmap(MissionDataManager::GetBitMaps(), mission.id));
}

void MissionItemManager::CheckFinish(bool isFinish) {
    SetShown(this, "btnFinish", isFinish);
    SetShown(this, "imgDone", isFinish);
    SetShown(this, "btnStart", !isFinish);
    SetShown(this, "btnSkip", !isFinish);
    ChildOf<Button>(this, "btnSkip")->interactable = !isFinish;
}

void MissionItemManager::GotoGameCallBack() {
    // The fading test comes first, so a card on its way out doesn't take the lock.
    if (isDeleting || !isPlaying.Take(1.5f)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Set before the power check, which takes no index and works from the current level data.
    MissionDataManager::curIndex = index;
    if (missionUIManager->CheckPowerEnough()) missionUIManager->GotoGame();
}

void MissionItemManager::ClickSkipBtn() {
    if (isDeleting) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    missionUIManager->OfferSkip(index);
}

void MissionItemManager::RemoveAfterAward() {
    if (isDeleting) return;
    SpriteFrameManager::BatchStop();
    // Fetched before RecharSuccess empties the slot, yet read again for the report at the end, so
    // the data must outlive its place in the pool. The pool shrinks first, then the card goes, and
    // only then does CheckRefreshMission judge what is left.
    const GameLevData& mission = *MissionDataManager::GetCurMissionData(index);
    missionUIManager->RecharSuccess(index);
    missionUIManager->RemoveCard(index);
    missionUIManager->CheckRefreshMission();
    CheckHasUnlockNewEquip();
    UmengTrack::Track(UmengTrack::Missions, 0, "complete", mission.umengID);
}

void MissionItemManager::CheckHasUnlockNewEquip() {
    // Collecting also pays experience, so the level condition is tested along with the challenge
    // one.
    EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::levup);
    EquipDataManager::CheckHasUnlockedEquip(EquipUnlockCond::passChallenge);
    missionUIManager->equipUnlockEvent->CheckNewEquipUnlock(EquipUnlockCond::passChallenge);
}

void MissionItemManager::DeleteAfterFadeOut() {
    constexpr float kFadeTime = 0.5f;
    // Set at once, not when the fade ends: LiveCards must skip this card while it is still on the
    // screen.
    isDeleting = true;
    FadeAll(this, 0, kFadeTime);
    object().Destroy(kFadeTime);
}

}  // namespace game
