#pragma once

#include <string>
#include <string_view>

#include "economy/equipment/EquipData.h"
#include "screens/UiHelpers.h"

/// What the shop and its pop-ups have in common.
namespace game::EquipDisplay {

/// Sets the picture "imgEquip" below `root`.
void ShowIcon(Widget root, const EquipData& equip);
/// Hidden for an item that has none.
void ShowCharacteristic(Ref<Text> text, const EquipData& equip);
/// A property's icon, name and bar, with `value` beside them.
void AddPropRow(const Template& row, Widget list, const EquipsPropLevData& prop, std::string value);
/// Fills `list` anew with the item's visible properties and their effects.
void ShowProps(const Template& row, Widget list, const EquipData& equip);

/// Sweeps a light across "imgEffect" below `root`, again and again.
void PlayGlow(Widget root);
/// Gives a trial's video button its offering face or its counting one; any other status hides it.
void ShowTrialButton(Ref<Button> button, EquipRecomStatus status);
/// Writes the minutes and seconds that are left on such a button.
void ShowTrialTime(Ref<Button> button, EquipType type);

/// Opens "palCompleteSuccess" with the item that the player now wears.
void ShowSuccess(Widget parent, const EquipData& equip);

}  // namespace game::EquipDisplay
