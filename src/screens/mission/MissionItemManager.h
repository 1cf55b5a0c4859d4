#pragma once

#include "screens/UiHelpers.h"

namespace game {

class MissionUIManager;

/// One card of the mission list (UI/missionItem).
class MissionItemManager : public Component {
public:
    Ref<MissionUIManager> missionUIManager;
    /// Its slot in the pool.
    int index = 0;
    /// It has left the pool and is fading: `index` means nothing any more.
    bool isDeleting = false;

    void SetMissionIdx(int missionIdx) { index = missionIdx; }
    void SetItemContent();
    void DeleteAfterFadeOut();

    /// Start.
    void GotoGameCallBack();
    /// Collect.
    void RemoveAfterAward();
    void ClickSkipBtn();

    void OnCreated() override;

private:
    void CheckFinish(bool isFinish);
    void CheckHasUnlockNewEquip();

    ClickLock isPlaying;
};

}  // namespace game
