/*
 * Fills widgets of the shop and its pop-ups from an equipment record, with texts and values
 * computed by `EquipDataManager`. Child widgets are found by name, so a layout passed in has to
 * contain the names used here. `ShowProps` empties its list and rebuilds it through `AddPropRow`,
 * while `ShowTrialButton` starts or stops the light that `PlayGlow` sets up.
 */
#include "economy/equipment/EquipDisplay.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/CDManager.h"
#include "foundation/SpriteAnimation.h"
#include "screens/UIBaseManager.h"

namespace game::EquipDisplay {

void ShowIcon(Widget root, const EquipData& equip) {
    SetSprite(root, "imgEquip", "EquipShop/" + equip.itemPath);
}

void ShowCharacteristic(Ref<Text> text, const EquipData& equip) {
    // A characteristic that the game does not know has no text, and no line.
    text->text = EquipDataManager::GetChrctDesc(equip);
    SetShown(text, !text->text.empty());
}

// The bar follows the level in `prop`, while the text is the caller's, so the two can express
// different things.
void AddPropRow(const Template& row, Widget list, const EquipsPropLevData& prop, std::string value) {
    const PropTypeData& kind = EquipDataManager::GetPropTypeData(prop.propType);
    const Ref<Object> item = row.Instantiate(list);
    SetText(item, "txtPropItem", kind.name);
    SetText(item, "txtPercent", std::move(value));
    // The cast keeps the division from being done in integers: level 3 of 10 fills 0.3 of the bar.
    ChildOf<Slider>(item, "sldPropItem")
        ->SetValue(static_cast<float>(prop.level) / kind.levelDataList.size());
    UIBaseManager::SetPropEffectSprite(prop.propType, ChildOf<Image>(item, "imgEffect"));
}

void ShowProps(const Template& row, Widget list, const EquipData& equip) {
    // Old rows go first, or showing a second item would append to the first one's rows.
    DestroyChildren(list);
    for (const EquipsPropLevData& prop : equip.levelDataList) {
        if (EquipDataManager::IsHidproperty(prop.propType)) continue;
        const float value = EquipDataManager::GetEquipPropData(equip, prop.propType);
        AddPropRow(row, list, prop, EquipDataManager::GetPropDataDesc(prop.propType, value));
    }
}

void PlayGlow(Widget root) {
    const Ref<SpriteAnimation> glow = ChildOf<SpriteAnimation>(root, "imgEffect");
    glow->InitSpriteFrame(SpriteFrameManager::advSpriteFrame, true, 15, 1);
    glow->play();
}

void ShowTrialButton(Ref<Button> button, EquipRecomStatus status) {
    const bool isOffered = status == EquipRecomStatus::noUse;
    const bool isRunning = status == EquipRecomStatus::inUse;
    SetShown(button, isOffered || isRunning);
    SetShown(button, "imgNoCdBtm", isOffered);
    SetShown(button, "imgCdBtm", isRunning);
    if (isOffered) {
        PlayGlow(button);
    } else {
        // This covers the hidden button as well as the counting one, so the light runs only while
        // a trial is on offer.
        ChildOf<SpriteAnimation>(button, "imgEffect")->stop();
    }
}

// The text shows the time left at the moment of the call; a running countdown needs repeated
// calls.
void ShowTrialTime(Ref<Button> button, EquipType type) {
    SetText(button, "txtCutdown", CDManager::TransToMSDataTime(CDManager::CalEquipTrySurplusTime(type)));
}

void ShowSuccess(Widget parent, const EquipData& equip) {
    const Ref<Object> popup =
        UIBaseManager::PushNewBorder("palCompleteSuccess", parent, BorderShowMode::scaleUp);
    ShowIcon(popup, equip);
    SetText(popup, "txtName", equip.name);
}

}  // namespace game::EquipDisplay
