/*
 * Offers one recommended item of a type and puts it on trial after a video. Init draws the panel
 * and starts a routine that gets this object as its trial listener. A watched video begins the
 * trial and runs Init again; when the trial expires, the panel hides, marks the recommendation as
 * expired and has the best owned item equipped.
 */
#include "economy/equipment/PushEquip.h"

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipDisplay.h"
#include "economy/equipment/EquipOffers.h"
#include "foundation/CDManager.h"
#include "foundation/GameEventManager.h"
#include "platform/GameSDKManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr float kFirstPoll = 0.5f;

}  // namespace

COMPONENT(PushEquip, Component) {
    FIELDS(btnViewAdvForEquip, pushEquip, palPropItem);
    HANDLERS(ClickBtnAdv, ClickBtnPushEquip);
}

void PushEquip::ShowIfOnOffer(EquipType type) {
    const bool isOnOffer = CDManager::IsNeedShowRecommendEquip(type);
    // The object is switched on before Init starts a routine on it.
    object().SetActive(isOnOffer);
    if (isOnOffer) Init(type);
}

void PushEquip::Init(EquipType type) {
    equipType = type;
    // Ends the wait for a video, so that the button can ask for one again.
    isViewAdv = false;
    if (const EquipData* equip = EquipDataManager::GetRecommendEquip(type)) {
        ShowButton();
        ShowItem(*equip);
    }
    Run(UIBaseManager::CheckTryTimeExpired(kFirstPoll, type, this));
}

void PushEquip::ShowButton() {
    const EquipRecomStatus status = EquipDataManager::GetRecommandStatus(equipType);
    // Clickable only before the trial: once it runs or has expired, no further video can be asked
    // for.
    btnViewAdvForEquip->interactable = status == EquipRecomStatus::noUse;
    EquipDisplay::ShowTrialButton(btnViewAdvForEquip, status);
    EquipDisplay::ShowTrialTime(btnViewAdvForEquip, equipType);
}

void PushEquip::ShowItem(const EquipData& equip) {
    EquipDisplay::ShowIcon(pushEquip, equip);
    const Ref<Object> list = ChildOf(this, "palProp");
    // Init runs again after each video, so the old rows must go first or they would pile up.
    DestroyChildren(list);
    for (const EquipsPropLevData& prop : equip.levelDataList) {
        EquipDisplay::AddPropRow(palPropItem, list, prop, fmt::format("level{}", prop.level));
    }
}

void PushEquip::ClickBtnAdv() {
    // Set first: without the Android side, the answer comes before the request returns.
    if (!std::exchange(isViewAdv, true))
        GameSDKManager::s_instance->AskForVideo(SDKEventType::viewAdvForTryEquip, this);
}

void PushEquip::ClickBtnPushEquip() {
    // Only the event needs an item; the shop opens without one too.
    if (const EquipData* equip = EquipDataManager::GetRecommendEquip(equipType)) {
        GameEventManager::NoticeTriggerEvent(GameEventType::ShopGuid, equip->id);
    }
    EquipOffers::GotoShop();
}

void PushEquip::ViewVideoSuccessCallback() {
    // The trial must begin before Init, which draws the button from the status it finds.
    EquipOffers::BeginTrial(equipType);
    Init(equipType);
}

void PushEquip::ViewVideoFailedCallback() {
    UIBaseManager::PromptViewAdvFailed(btnViewAdvForEquip);
    isViewAdv = false;
}

// Both trial callbacks ignore their argument and go by the panel's own type.
void PushEquip::TryEquipRefreshCallback(EquipType) {
    EquipDisplay::ShowTrialTime(btnViewAdvForEquip, equipType);
}

void PushEquip::TryEquipExpiredCallback(EquipType) {
    object().Hide();
    EquipDataManager::ChangeRecommandStatus(equipType, EquipRecomStatus::expired);
    EquipDataManager::EquipBestOwned(equipType);
}

}  // namespace game
