/*
 * Decides when equipment limits, trials and failures call for a pop-up or a callback, and places
 * ads. Trials are watched in two ways: CheckTryEquipExpire settles bow, arrow and gear in one
 * pass, while CheckTryTimeExpired polls a single type and reports to the screen that asked. The
 * state itself is kept by EquipDataManager, CDManager and GameDataManager.
 */
#include <algorithm>
#include <cmath>

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipPush.h"
#include "economy/equipment/PromptPropLimited.h"
#include "economy/equipment/TrialListener.h"
#include "foundation/CDManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr float kTrialPollPeriod = 0.5f;
// Compared with the whole object name, "(Clone)" included, so a renamed object gets no more trial
// callbacks.
constexpr std::string_view kTrialHosts[] = {
    "palPushEquip",
    "EQSUiControl",
    "TrainUiController(Clone)",
    "MissionUiController(Clone)",
    "ClassicUiController(Clone)",
    "RushUiController(Clone)",
    "PrizeUiController(Clone)",
};

// A strength of 0.25 gives 125. Rounding to the nearest keeps a product such as 114.99999 from
// losing a percent.
int PowerPercent(const EquipData& bow) {
    return static_cast<int>(
        std::lrint((EquipDataManager::GetEquipPropData(bow, PropType::strength) + 1) * 100));
}

// The object must be on the list and the component must be a TrialListener. Otherwise the result
// is null and the callbacks below do nothing.
TrialListener* ListenerOf(Ref<Component> component) {
    const bool isHost = std::ranges::count(kTrialHosts, component->object().name) > 0;
    return isHost ? dynamic_cast<TrialListener*>(component.Get()) : nullptr;
}

}  // namespace

bool UIBaseManager::CheckMeetEquipLimit(int threshold, Ref<Component> whoDothis) {
    const EquipData& bow = EquipDataManager::GetCurEquipData(EquipType::bow);
    const int power = PowerPercent(bow);
    // The threshold is an equipment id, not a power. One percent is allowed for: if that bow has
    // 130, then 129 passes and 128 opens the prompt.
    const int required = PowerPercent(EquipDataManager::GetEquipData(threshold)) - 1;
    if (power >= required || bow.chrct == EquipCharacteristic::removePowerLimit) return true;
    ShowPropLimited(power, required, threshold, whoDothis);
    return false;
}

void UIBaseManager::ShowPropLimited(int curPropValue, int requiredPropValue, int threshold,
                                    Ref<Component> whoDothis) {
    const Ref<PromptPropLimited> prompt =
        PushNewBorder("palPropLimited", whoDothis->object().Parent(), BorderShowMode::scaleUp)
            ->Get<PromptPropLimited>();
    prompt->SetSelectUi(whoDothis, threshold);
    prompt->SetPromptContent(curPropValue, requiredPropValue);
}

void UIBaseManager::CheckTryEquipExpire() {
    for (const EquipType type : {EquipType::bow, EquipType::arrow, EquipType::gear}) {
        if (!EquipDataManager::GetRecommendEquip(type)) continue;
        if (EquipDataManager::GetRecommandStatus(type) == EquipRecomStatus::inUse &&
            CDManager::IsEquipTryExpire(type)) {
            EquipDataManager::ChangeRecommandStatus(type, EquipRecomStatus::expired);
        }
        // The status is read again, so a trial marked just above and one that had expired earlier
        // are both replaced.
        if (EquipDataManager::GetRecommandStatus(type) == EquipRecomStatus::expired)
            EquipDataManager::EquipBestOwned(type);
    }
}

Routine UIBaseManager::CheckTryTimeExpired(float delay, EquipType type, Ref<Component> whodoit) {
    co_await Seconds{delay};
    // The loop also ends, without an expiry callback, once the type no longer needs refreshing.
    // Expiry is tested before each refresh and reported at most once.
    while (CDManager::IsNeedRefreshEquipTryTime(type)) {
        if (CDManager::IsEquipTryExpire(type)) {
            TryEquipExpiredCallback(whodoit, type);
            co_return;
        }
        TryEquipRefreshCallback(whodoit, type);
        co_await Seconds{kTrialPollPeriod};
    }
}

void UIBaseManager::TryEquipExpiredCallback(Ref<Component> whodoit, EquipType type) {
    if (TrialListener* listener = ListenerOf(whodoit)) listener->TryEquipExpiredCallback(type);
}

void UIBaseManager::TryEquipRefreshCallback(Ref<Component> whodoit, EquipType type) {
    if (TrialListener* listener = ListenerOf(whodoit)) listener->TryEquipRefreshCallback(type);
}

// True only if an offer was opened. The limit itself counts: with failtimeToPush at 3, two
// failures offer nothing and three may.
bool UIBaseManager::CheckFailedPushEquip(Widget whoDoThis, Widget callback) {
    if (GameDataManager::gameFailedTime < GameConfig::failtimeToPush) return false;
    const EquipData* equip = EquipDataManager::GeneralPushEquip();
    if (!equip) return false;
    const Ref<Object> offer =
        PushNewBorder("palFailedPusEquip", whoDoThis->Parent(), BorderShowMode::scaleUp);
    offer->Get<FailedEquipPush>()->SetContent(*equip, callback);
    return true;
}

void UIBaseManager::ShowNativeAdv(Widget refImage) {
    const Rect bounds = refImage->ScreenRect();
    const glm::ivec2 size(bounds.Size());
    // Whole numbers are needed, so the corner is worked out from the centre with the cut-off size.
    // A centre of (200, 100) and a size of (101, 40) give (150, 80), as 101 / 2 is 50.
    const glm::ivec2 corner(bounds.Center() - Vec2(size / 2));
    GameSDKManager::s_instance->ShowNativeAds(corner.x, corner.y, size.x, size.y);
}

void UIBaseManager::ShowBanner() {
    GameSDKManager::s_instance->ShowBannerToTop(false);
}

std::string UIBaseManager::GetGamePropDesc(GamePropType type) {
    switch (type) {
        case GamePropType::bullseye: return "This shoot will 100% hit the Bull's Eye";
        case GamePropType::nowind: return "Remove wind effect for this shoot.";
        case GamePropType::roomin: return "Bring the target closer for this shoot.";
        // Props without a description, timestop among them, yield an empty text.
        default: return "";
    }
}

}  // namespace game
