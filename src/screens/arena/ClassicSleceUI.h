#pragma once

#include <vector>

#include "screens/UiHelpers.h"

namespace game {

class BuyEquipPush;
class DuelMode;
class SliderControl;
class TopUiManager;

/// "cvsClassicSelect": a carousel with a card for each arena. Whichever card is touched, it is the centred
/// one that acts.
class ClassicSleceUI : public Component {
public:
    Ref<Object> imgContent;  ///< Holds the cards, in the arenas' order.
    Ref<SliderControl> sliderControl;
    Ref<TopUiManager> topUiManager;
    Ref<Object> palMask;
    Ref<BuyEquipPush> buyEquipPush;

    void OnShown() override;
    void OnUpdate() override;

    void ClickItemBtn();
    void ClickRulesBtn() { Flip(true); }
    void ClickBackBtn() { Flip(false); }
    void ClickRankings();

    /// Goes on to the matching screen, which takes the fee.
    void MatchGame();
    void ShowPropLimited(int curPropValue, int requiredPropValue, int threshold);
    /// Sizes a card, from 0 (at the side) to 1 (centred). One that has come to rest shows its front.
    void SetItemChange(int index, float scale, bool isArrive);

protected:
    virtual const DuelMode& Mode() const;

    bool isBanBack = false;

private:
    void LoadItems();
    void LoadItem(int index);
    Routine ScroolToItemDelay();
    Routine DoScrollDelay();
    Routine CheckRefreshOnlilne();
    Routine CheckPushDelay();
    /// Warns of a weak bow when it says no.
    bool IsPlayerMeetTheLevRequest(int lev);
    void Flip(bool toRules);
    void ShowRule();
    Ref<Object> Card(int index) const { return cards.at(index - 1); }

    std::vector<Ref<Object>> cards;
    std::vector<Ref<Object>> particleList;
    bool isInit = false;
    /// The centred card was turned to its rules.
    bool isRulling = false;
    /// A card has just begun to turn.
    bool isClickingShow = false;
};

/// "cvsRushSelect". A guide covers it until the player has dismissed that once.
class RushSelectUi : public ClassicSleceUI {
public:
    void OnStart() override;
    void OverSkillGuid();

private:
    const DuelMode& Mode() const override;
    void GuidRush();
    Ref<Object> Guide() const { return ChildOf(object().Parent(), "btmGuid"); }

    ClickLock isLookingRule;
};

/// One card of the carousel (UI/ClassicItem). It passes its buttons on to the screen.
class ClassicSoloItem : public Component {
public:
    void SetSelectUi(Ref<ClassicSleceUI> selectUi) { classicSlecetUI = selectUi; }

    void ClickItemBtn() { classicSlecetUI->ClickItemBtn(); }
    void ClickRulesBtn() { classicSlecetUI->ClickRulesBtn(); }
    void ClickBackBtn() { classicSlecetUI->ClickBackBtn(); }

private:
    Ref<ClassicSleceUI> classicSlecetUI;
};

}  // namespace game
