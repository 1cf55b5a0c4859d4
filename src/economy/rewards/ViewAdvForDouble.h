#pragma once

#include <vector>

#include "foundation/GameTypes.h"
#include "platform/SDKEventType.h"
#include "screens/UiHelpers.h"

namespace game {

class TopUiManager;

/// The pop-up "palAdvForDouble" (ui/rewards/DoubleOffer): the awards just received, once more for a video.
class ViewAdvForDouble : public Component {
public:
    Ref<TopUiManager> topUiManager;
    Ref<Button> btnViewAdv;

    /// Opens the offer if a video is ready, and tells whether it did. `callback` is the equipment guide's
    /// button, if that should hear of the awards.
    bool CheckHasAdv(std::vector<AwardType> tmpAwtypes, std::vector<int> tmpAwards, SDKEventType type,
                     Widget callback = {});

    void ClickBtnVeiwAdv();
    void ClickBtnVewAdvBegan();
    void ClickBtnVewAdvCancel();
    void ClickBtnClose();

    // The video's two outcomes. Only the first answer to a request counts.
    void ShowAward();
    void ViewVideoForDoubleFailed();

    /// Counts the offers that this pop-up has made, each for the awards received just before.
    int OfferNumber() const { return offerNumber; }
    /// What the video would pay, with no screen left to show it.
    const std::vector<AwardType>& OfferedTypes() const { return awtypes; }
    const std::vector<int>& OfferedAmounts() const { return awards; }

private:
    Routine ShowAwardCountDelay(float delay, AwardType type, int award);

    std::vector<AwardType> awtypes;
    std::vector<int> awards;
    SDKEventType videoType = SDKEventType::viewAdvForDouble;
    Ref<Object> callbackClass;
    int offerNumber = 0;
    bool isViewAdv = false;  ///< This offer's video was asked for, and has not ended.
};

}  // namespace game
