#pragma once

#include "engine/ui/ScrollView.h"
#include "foundation/Game.h"

namespace game {

class TopUiManager;

/// The pop-up "palCountry": every flag, for the player to choose one.
class CountrySetUi : public Component {
public:
    Ref<Object> content;  ///< Child i is the button of flag i.
    Ref<ScrollBar> scrollbar;
    Ref<TopUiManager> topUiManager;

    void OnStart() override { Init(); }
    /// The bar that shows the chosen flag.
    void SetTopUi(Ref<TopUiManager> topUi);
    void CancelLastSelect();
    void ClickBtnClose();

private:
    void Init();
    Routine LoadItemsDelay(float delay);
    Routine SelectItemDelay(float delay);
    void LoadItem(int index);
};

/// "itemCountry": one flag of the picker.
class CountryItemUi : public Component {
public:
    void SetContent(int idx, Ref<CountrySetUi> parent);
    void ClickItem();

private:
    int index = 0;
    Ref<CountrySetUi> countrySetUi;
};

}  // namespace game
