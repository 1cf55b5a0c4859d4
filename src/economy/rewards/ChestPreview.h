#pragma once

#include "economy/rewards/RewardData.h"
#include "foundation/Game.h"

namespace game {

/// The pop-up "palShowChest": what a chest on the training map holds, or that it has been emptied.
class ChestPreview : public Component {
public:
    Ref<Button> btnOk;

    void SetPreview(const ChestData& chest);

    void ClickBtnOk();
    void ClickBtnOkBegan();
    void ClickBtnOkCancel();
};

}  // namespace game
