// The HUD's badges: the distance with its bow-power warning, and the equipment on trial.
#include <cmath>

#include "economy/equipment/EquipDataManager.h"
#include "engine/scene/Template.h"
#include "foundation/CDManager.h"
#include "hud/GameUiBaseManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr float kPowerBadgeDrop = 200;

}  // namespace

// Stretches the distance fourfold from 10 upwards: 10 shows as 10, and 12.5 as (12.5 - 10) * 4 +
// 10 = 20. The product is rounded to a whole number before the last 10 is added.
int GameUiBaseManager::GetShowDistance(float distance) {
    return static_cast<int>(std::nearbyint((distance - 10) * 4)) + 10;
}

void GameUiBaseManager::ResetDistanceShow(float distance) {
    // Kept in the field because the two help handlers below look up their panel under it, so this
    // has to run before them.
    btmDistance = ChildOf(GetGameDataBorder(), "btmDistance");
    const bool isInReach = EquipDataManager::IsPowerEnough(distance);
    const Ref<Text> text = ChildOf<Text>(btmDistance, "txtDistanceData");
    text->text = fmt::format("{}m", GetShowDistance(distance));
    text->color = Palette(isInReach ? "in-reach" : "out-of-reach");
    // Red is hard to read on the dark plate.
    SetShown(btmDistance, "imgWarning", !isInReach);

    const Ref<Object> badge = ChildOf(btmDistance, "btmPower");
    badge->SetActive(!isInReach);
    if (isInReach) return;
    const int percent = static_cast<int>(EquipDataManager::GetPowerLimit(distance) * 100);
    SetText(badge, "imgPowerNotEnough/txtRequire", fmt::format("required:{}%", percent));
    // The entrance runs only for the first distance out of reach; later ones just switch the badge
    // and its text.
    if (!std::exchange(isDistProm, true)) Run(ShowPowerPromDelay(badge));
}

/// The badge waits where it will be noticed, rises to its place, and from then on nods now and then.
Routine GameUiBaseManager::ShowPowerPromDelay(Ref<Object> badge) {
    // The authored height is read before the badge is lowered, as the rise and the nods both
    // measure from it.
    const float restY = badge->LocalPosition().y;
    badge->SetLocalY(restY - kPowerBadgeDrop);
    badge->SetLocalScale(1.2f);
    co_await Seconds{1};
    Tween::Sequence()
        .Wait(3)
        .Append(Tween::LocalMoveY(badge, restY, 0.5f))
        .Append(Tween::Scale(badge, 1, 0.5f));

    // The rise takes 3 + 0.5 + 0.5 = 4 seconds. Nodding sooner would set two tweens on the same
    // height.
    co_await Seconds{4};
    if (std::exchange(isPowerProm, true)) co_return;
    const Tween nods = Tween::Sequence();
    // Four moves of 0.12 s make two nods, 20 units down and back, in 0.48 s; a rest of 5 s
    // follows.
    for (const float dip : {20, 0, 20, 0}) nods.Append(Tween::LocalMoveY(badge, restY - dip, 0.12f));
    nods.Wait(5).Loops(Tween::kForever);
}

void GameUiBaseManager::ClickDistanceHelp() {
    isGameUiClick = false;
    SetShown(btmDistance, "imgProm", true);
}

void GameUiBaseManager::ClickCloseDistanceHelp() {
    isGameUiClick = false;
    SetShown(btmDistance, "imgProm", false);
}

// ---- Trials

/// Only bows and arrows have one.
Ref<Object> GameUiBaseManager::TrialBadge(EquipType type) const {
    if (type == EquipType::bow) return ChildOf(TryEquips, "palTryEquipBow");
    if (type == EquipType::arrow) return ChildOf(TryEquips, "palTryEquipArrow");
    return {};
}

// Sorts each equipment type into one of three cases: nothing to refresh, run out, or still
// running. A running trial has its badge filled and its expiry check started; the whole panel is
// hidden when no type is running.
void GameUiBaseManager::CheckIsTryEquip() {
    if (!TryEquips) return;
    bool isAnyRunning = false;
    for (const EquipType type : {EquipType::bow, EquipType::arrow, EquipType::gear}) {
        if (!CDManager::IsNeedRefreshEquipTryTime(type)) continue;
        if (CDManager::IsEquipTryExpire(type)) {
            EquipDataManager::ChangeRecommandStatus(type, EquipRecomStatus::expired);
            continue;
        }
        if (const Ref<Object> badge = TrialBadge(type)) {
            badge->Show();
            SetSprite(badge, "imgEquip", "EquipShop/" + EquipDataManager::GetRecommendEquip(type)->itemPath);
            TryEquipRefreshCallback(type);
        }
        // Stands outside the badge test, so gear, which has no badge, is timed as well.
        Run(UIBaseManager::CheckTryTimeExpired(0.5f, type, this));
        isAnyRunning = true;
    }
    if (!isAnyRunning) TryEquips->Hide();
}

void GameUiBaseManager::TryEquipRefreshCallback(EquipType type) {
    if (const Ref<Object> badge = TrialBadge(type)) {
        SetText(badge, "txtCutdown", CDManager::TransToMSDataTime(CDManager::CalEquipTrySurplusTime(type)));
    }
}

void GameUiBaseManager::TryEquipExpiredCallback(EquipType type) {
    EquipDataManager::ChangeRecommandStatus(type, EquipRecomStatus::expired);
    if (const Ref<Object> badge = TrialBadge(type)) {
        // The badge slides left by its own width: 120 wide at x 40, it ends at x -80.
        UIBaseManager::LocalMoveTo(badge, badge->LocalPosition() - kRight * badge->Size().x, 0.5f,
                                   Ease::linear);
    }
}

}  // namespace game
