// What the mission list pays, and how it celebrates.
#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipSubscribers.h"
#include "economy/store/CoinsShopUi.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "modes/mission/MissionDataManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"
#include "screens/mission/MissionUIManager.h"
#include "shooting/GameLevTargetManager.h"

namespace game {
namespace {

// Shared by RecharSuccess and AwardGoldOneByOne. The amount goes out without its currency, so 30
// gold and 30 diamonds give the same report.
void TrackAward(int award) {
    UmengTrack::Track(UmengTrack::Bonus, 3, "", "", static_cast<float>(award));
}

}  // namespace

// Data and amount are both looked up by slot, so they are read before the mission leaves the pool;
// afterwards `index` stands for another mission or for none. It must be a slot of the pool, since
// the result is dereferenced at once.
void MissionUIManager::RecharSuccess(int index) {
    const GameLevData& mission = *MissionDataManager::GetCurMissionData(index);
    const int award = GameLevTargetManager::BalanceMissionAward(index);
    AwardExp();
    MusicManager::PlaySoundWithEvent(SoundEvent::reward);
    MissionDataManager::CheckMissionFinish(mission.id);

    // The award is booked before the events below start. An award of another type than these three
    // is paid without such an event.
    GameDataManager::ReceiveAwards({mission.awardType}, {award});
    if (mission.awardType == AwardType::gold) topUiManager->coinsShopUi->RechargeEvent();
    if (mission.awardType == AwardType::diamond) topUiManager->diamondShopUi->RechargeEvent();
    if (mission.awardType == AwardType::strength) RechargeStrenthEvent();

    MissionDataManager::RemoveMissionAfterAward(index);
    TrackAward(award);
}

void MissionUIManager::AwardExp() {
    // The property bonus scales the base amount, and the cast drops the fraction: a product of
    // 11.5 pays 11.
    GameDataManager::ChangeExp(
        static_cast<int>(EquipDataManager::GetPropAdd(PropType::skill) * GameConfig::expMission));
    txtExp->text = ToText(GameDataManager::exp);
}

void MissionUIManager::CheckHasLevupEvent() {
    GameEventManager::CheckHasEvent(GameEventType::levup, object().Get<LevelUpSubscriber>());
}

void MissionUIManager::Compelete() {
    Log::Info("tween compelete");
}

Routine MissionUIManager::RemoveGmoAndGotoLoadingDelay(Widget target, float delaytime) {
    return UIBaseManager::DestroyObjDelay(delaytime, target);
}

// ---- Showers

Routine MissionUIManager::Shower(Template model, int count) {
    // Positions count from the centre. On a canvas 800 wide, half.x is 400 and drops start between
    // -390 and 390, 10 inside each edge. Each falls to its own height below the bottom edge, and
    // is destroyed 0.1 s after its tween ends. The routine returns once the last drop is created,
    // so some may still be falling.
    const Vec2 half = cvsMission->Size() / 2.0f;
    for (int i = 0; i < count; ++i) {
        const Ref<Object> drop = model.Instantiate(cvsMission);
        drop->SetLocalX(Random::Float(10 - half.x, half.x - 10));
        const float duration = Random::Float(0.3f, 0.8f);
        Tween::LocalMoveY(drop, -half.y - drop->Size().y, duration).With(Ease::linear);
        drop->Destroy(duration + 0.1f);
        co_await NextFrame{};
    }
}

void MissionUIManager::RechargeStrenthEvent() {
    Run(RecharStrenthSuccess());
}

Routine MissionUIManager::RecharStrenthSuccess() {
    // RecharSuccess has already credited the strength, so the bar shows the new value before the
    // shower begins.
    topUiManager->RefreshStrength();
    co_await Shower(imgStrenthModel, 50);
}

void MissionUIManager::AwardGoldEvent(int index) {
    Run(AwardGoldOneByOne(index));
}

Routine MissionUIManager::AwardGoldOneByOne(int index) {
    MusicManager::PlaySoundWithEvent(SoundEvent::reward);
    const int gold = GameLevTargetManager::BalanceMissionReward(index);
    MissionDataManager::RemoveMissionAfterAward(index);
    // Paid together with the mission's removal: leaving the screen would cut the shower short.
    GameDataManager::ChangeGold(gold);
    AwardExp();
    TrackAward(gold);
    co_await Shower(imgAwardModel, 30);

    // These wait until the shower has created its last coin, about 30 frames after the first.
    // Until then the text may trail the balance, which changed before the shower.
    CheckHasLevupEvent();
    txtGold->text = ToText(GameDataManager::gold);
}

// ---- Prompts

void MissionUIManager::AwardDiamondeforeMission() {
    GameDataManager::ChangeDiamond(GameConfig::awardDiamPerMissionPool);
    Run(ShowAwardProcess(object().LocalPosition(), AwardType::diamond, GameConfig::awardDiamPerMissionPool));
}

// Only shows what AwardDiamondeforeMission has already paid, so cutting this routine short loses
// no diamonds.
Routine MissionUIManager::ShowAwardProcess(Vec3 initPos, AwardType type, int award) {
    co_await NextFrame{};
    UIBaseManager::AwardPromMoveUp(this, 75, type, award, initPos)
        ->object()
        .Destroy(UIBaseManager::kAwardPromTime);
    topUiManager->RereshCurrencyDelay(type);
}

void MissionUIManager::showAwardTicket(Vec3 initPos) {
    Run(ShowAwardTicketProcess(initPos));
}

Routine MissionUIManager::ShowAwardTicketProcess(Vec3 initPos) {
    co_await NextFrame{};
    UIBaseManager::ImageArrMoveUp("btmTicket", this, 50, true, initPos)->object().Destroy(1.5f);
}

}  // namespace game
