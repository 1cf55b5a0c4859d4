#pragma once

#include "foundation/GameTypes.h"
#include "screens/UiHelpers.h"

namespace game {

class TopUiManager;
class TranlevUiManager;
class ViewAdvForDouble;

/// The training map: a scrolling trail of level buttons and chests, and a flag on the highest open level. It
/// shares its object with the scroll view.
class TrainLeveBtnManager : public Component {
public:
    /// How long the flag needs to settle on a newly opened level.
    static constexpr float kUnlockTime = 1.2f;

    Ref<TopUiManager> topUiManager;
    Ref<ViewAdvForDouble> viewAdvForDouble;
    Ref<TranlevUiManager> tranlevUiManager;
    Ref<Object> offsetScrll;  ///< The scrolled content.
    Ref<Object> mapBG;
    Ref<Object> btnLevs;  ///< Child i is the button of level i + 1.
    Ref<Object> flagOffset;

    /// Draws the saved progress afresh, and celebrates a level that has just been opened.
    void OnEnableProc();

    /// Fills every button anew, a batch at a time.
    void LoadButtonInfosBitch();
    void LoadButtonsItems();
    /// Brings that level as near to the middle as the map's ends allow.
    void GotoLevPos(int lev);

private:
    void InitUi();
    void LoadButtonInfo(int index);
    /// Of the nearest level that exists.
    Ref<Object> ButtonOf(int lev) const;

    void ShowLevUnlock();
    Routine FlagOffsetMoveToDelay(float delay, Ref<Object> father);
    Routine ShowYourAreHere(float delay);

    void InitChests();
    Routine CheckChestEvent(float delay, int lev);
    void PlayGetChest(Ref<Object> chest, int chestid);
    Routine ChestOpenEvent(float delay, Ref<Object> chest, int chestid);
    void ShowAward(int chestid, Ref<Object> chest);
    static Routine AwardDelay(float delay, Ref<Object> srcObj, Ref<Object> targetObj);
    Routine ChekHasAdvForDouble(float delay, int chestid);

    int loadBitchStart = 0;  ///< The index of the next button to fill.
};

}  // namespace game
