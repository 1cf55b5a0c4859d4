#pragma once

#include "screens/PopFormBase.h"
#include "screens/UiHelpers.h"

namespace game {

/// "palPropLimited": warns that the bow is too weak for a level, and leads to a stronger one or into the
/// game.
class PromptPropLimited : public PopFormBase {
public:
    /// `ui` is the screen that was about to start a game; `equipId` is a bow that would do.
    void SetSelectUi(Ref<Component> ui, int equipId);
    /// In percent.
    void SetPromptContent(int playerPower, int requiredPower);
    void ClickBtnGoShop();
    void ClickBtnPlay();

private:
    Ref<Component> selectUi;
    int threshold = -1;
    ClickLock isPlay;
};

}  // namespace game
