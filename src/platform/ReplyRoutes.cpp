/*
 * Carries the bridge's answers to the screen that asked. Each route picks a handler by purpose or
 * flow step, and sometimes by the asker's object name, and Tell then calls it only if the asker is
 * of the handler's class. A mismatch in purpose, name or class therefore ends silently, with no
 * error and no log. VideoOffer and VideoReward call no handler: they read the asker's current
 * offer, which the bridge compares with, or pays from, the request it kept. Answers without a
 * usable screen fall back on the top bar in view.
 */
#include "platform/ReplyRoutes.h"

#include "economy/equipment/EquipPush.h"
#include "economy/equipment/EquipShopUiManager.h"
#include "economy/equipment/GiveGiftBorder.h"
#include "economy/equipment/PushEquip.h"
#include "economy/rewards/Awards.h"
#include "economy/rewards/ViewAdvForDouble.h"
#include "economy/store/CoinsShopUi.h"
#include "economy/store/RechargetGiftUi.h"
#include "foundation/GameConfig.h"
#include "hud/GameUiManger.h"
#include "hud/PrizeUiManager.h"
#include "hud/results/TrainFinishUi.h"
#include "screens/GameStasticsUi.h"
#include "screens/MenuUiManager.h"
#include "screens/TopUiManager.h"
#include "screens/TranlevUiManager.h"
#include "screens/arena/MatchingScreen.h"
#include "screens/mission/MissionUIManager.h"
#include "screens/ranking/ChallengeRankingManager.h"

namespace game::ReplyRoutes {
namespace {

using enum SDKEventType;

/// Calls `handler` on the asker, if that is a `Screen`.
template <class Screen, class... Arguments>
void Tell(Component& asker, void (Screen::*handler)(Arguments...), Arguments... arguments) {
    // The pointer form of dynamic_cast yields null for another class, so a route may try several
    // screen classes in turn on one asker.
    if (auto* screen = dynamic_cast<Screen*>(&asker)) (screen->*handler)(arguments...);
}

// The whole name must match, including case and any "(Clone)" ending, so renaming the object in
// its scene or prefab cuts it off from its answers.
bool IsNamed(const Component& asker, std::string_view name) {
    return asker.object().name == name;
}

/// The top bar of the screen or match in view.
Ref<TopUiManager> BarInView() {
    // Null both when no active object has this name and when the object has no TopUiManager, so
    // callers test the result before using it.
    const Ref<Object> bar = Object::FindActive("TopUi");
    return bar ? bar->Get<TopUiManager>() : nullptr;
}

}  // namespace

void Video(SDKEventType purpose, Component& asker, bool isWatched) {
    // Both handlers must have the same pointer type, and so belong to one class, because the
    // conditional expression has to settle on a single type.
    const auto answer = [&](auto watched, auto notWatched) { Tell(asker, isWatched ? watched : notWatched); };
    switch (purpose) {
        case viewAdvForGold:
            answer(&MenuUiManager::AdvForGoldCallback, &MenuUiManager::AdvForGoldFailedCallback);
            // The coin shop hears only of a watched video; a refusal reaches MenuUiManager alone.
            if (isWatched) Tell(asker, &CoinsShopUi::AdvForGoldCallback);
            break;
        case viewAdvForMoreArrow:
            answer(&GameUiManger::ViewAdvForExtralArrow, &GameUiManger::ViewAdvForExtralArrowFailed);
            break;
        case viewAdvForReflushMissionPool:
            answer(&MissionUIManager::ReflushMissionsCallback,
                   &MissionUIManager::ReflushMissionsFailedCallback);
            break;
        case viewAdvForDoubleChest:
        case viewAdvForDoubleArchieve:
        case viewAdvForDoubleDaily:
        case viewAdvForDoubleSign:
            answer(&ViewAdvForDouble::ShowAward, &ViewAdvForDouble::ViewVideoForDoubleFailed);
            break;
        case viewAdvForTryEquip:
            // Three classes share this purpose. The name chooses the pair of handlers and the cast
            // inside Tell then checks the class, so both have to fit.
            if (IsNamed(asker, "palPushEquip"))
                answer(&PushEquip::ViewVideoSuccessCallback, &PushEquip::ViewVideoFailedCallback);
            if (IsNamed(asker, "EQSUiControl"))
                answer(&EquipShopUiManager::ViewVideoSuccessCallback,
                       &EquipShopUiManager::ViewVideoFailedCallback);
            if (IsNamed(asker, "palPushTryEquip") || IsNamed(asker, "palFailedPusEquip(Clone)"))
                answer(&TryEquipPush::ViewVideoSuccessCallback, &TryEquipPush::ViewVideoFailedCallback);
            break;
        case viewAdvForTrain:
            if (IsNamed(asker, "TRMPUiController"))
                answer(&TranlevUiManager::ViewVedioForTrainSuccess,
                       &TranlevUiManager::ViewVedioForTrainFailed);
            if (IsNamed(asker, "TRFNUiManager"))
                answer(&TrainFinishUi::ViewVedioForTrainSuccess, &TrainFinishUi::ViewVedioForTrainFailed);
            break;
        case viewAdvForSkipMission:
            answer(&MissionUIManager::ViewAdvForSkipMissionCallback,
                   &MissionUIManager::SkipMissionFailedCallback);
            break;
        case viewAdvForTryUnlockEquip:
            answer(&GiveGiftBorder::TryUnlockEquipCallback, &GiveGiftBorder::ViewVideoFailedCallback);
            break;
        case viewAdvForChallengeCD:
            answer(&MissionUIManager::RefreshAfterUnlockCD,
                   &MissionUIManager::RefreshChallengeFailedCallback);
            break;
        case viewAdvForDrawPrize:
            // The class is spelled out because a pointer to an inherited method has the type of
            // the base that declares it. Deduction would then cast to that base and let other
            // classes derived from it through.
            Tell<PrizeUiManager>(asker, isWatched ? &PrizeUiManager::ViewAdvForExtralArrow
                                                  : &PrizeUiManager::ViewAdvForExtralArrowFailed);
            break;
        default: break;
    }
}

// The bridge compares this number with the one kept in the request. If a request kept 3 and the
// screen now returns 4, the handler is not called, and a watched video is paid from the kept
// reward instead. Purposes without numbered offers return 0.
int VideoOffer(SDKEventType purpose, const Component& asker) {
    switch (purpose) {
        case viewAdvForDoubleChest:
        case viewAdvForDoubleArchieve:
        case viewAdvForDoubleDaily:
        case viewAdvForDoubleSign:
            if (const auto* offer = dynamic_cast<const ViewAdvForDouble*>(&asker))
                return offer->OfferNumber();
            break;
        case viewAdvForMoreArrow:
        case viewAdvForDrawPrize:
            if (const auto* hud = dynamic_cast<const GameUiManger*>(&asker)) return hud->arrowOffer;
            break;
        default: break;
    }
    return 0;
}

void Products(Component& asker) {
    Tell(asker, &TopUiManager::LoadIapProductsCallback);
}

// An empty list makes the bridge log the reward as dropped. The asker may be null: the gold
// purpose never looks at it, and for the doubling purposes the cast of a null pointer gives null
// and so an empty list.
std::vector<VideoAward> VideoReward(SDKEventType purpose, const Component* asker) {
    switch (purpose) {
        case viewAdvForGold: return {{AwardType::diamond, GameConfig::goldPerAdv}};
        case viewAdvForDoubleChest:
        case viewAdvForDoubleArchieve:
        case viewAdvForDoubleDaily:
        case viewAdvForDoubleSign: {
            const auto* offer = dynamic_cast<const ViewAdvForDouble*>(asker);
            if (!offer) return {};
            std::vector<VideoAward> reward;
            // The index stays below both lengths: three counted types with two amounts give two
            // rounds.
            for (int i = 0;
                 i < Awards::Count(offer->OfferedTypes()) && i < std::ssize(offer->OfferedAmounts()); ++i) {
                const AwardType type = offer->OfferedTypes()[i];
                // Only these three currencies can be credited without a screen, so other award
                // types in the offer are left out of the list.
                if (type == AwardType::gold || type == AwardType::diamond || type == AwardType::strength)
                    reward.push_back({type, offer->OfferedAmounts()[i]});
            }
            return reward;
        }
        default: return {};
    }
}

void Purchase(Component* asker, const RechargeData* delivered, bool isPaid) {
    // An active asker ends the matter here, so the top bar does not report the same purchase a
    // second time.
    if (asker && asker->object().IsActive()) {
        if (IsNamed(*asker, "DiamondShopUiController") || IsNamed(*asker, "CoinShopUiController"))
            Tell(*asker, &CoinsShopUi::BuyCallback, isPaid);
        if (IsNamed(*asker, "palRechargeGift")) Tell(*asker, &RechargetGiftUi::BuyCallback, isPaid);
        return;
    }
    // Hidden, or gone with its scene.
    if (const Ref<TopUiManager> bar = BarInView()) bar->ShowPurchaseEnded(delivered);
}

// Only the display changes here. The bridge has credited the amount beforehand, so nothing is lost
// when no bar is in view.
void ShowCredited(AwardType type) {
    if (const Ref<TopUiManager> bar = BarInView()) bar->RereshCurrencyDelay(type);
}

void FlowStep(SDKEventType step, Component& asker) {
    switch (step) {
        case callbackLogin:
            // A login may have been asked for by either of two classes, so both are tried; the
            // statistics screen must also carry the expected name.
            if (IsNamed(asker, "STTUiController")) Tell(asker, &GameStasticsUi::RefeshSelfWhenLoginSuc);
            Tell(asker, &TopUiManager::RefeshSelfWhenLoginSuc);
            break;
        case callbackFBRankSuc:
        case callbackGGPLBSuc: Tell(asker, &ChallengeRankingManager::LoadSucCallback); break;
        case callbackFBRankFail:
        case callbackGGPLBFail: Tell(asker, &ChallengeRankingManager::LoadFailCallback); break;
        case callBackMatchOppentSuc: Tell(asker, &MatchingScreen::MatchOppentSuccessCallback); break;
        default: break;
    }
}

}  // namespace game::ReplyRoutes
