#pragma once

#include "screens/UiHelpers.h"

namespace game {

class TryEquipPush;

/// What the two result screens of a training level share: a group for a pass and one for a failure, whose
/// parts come in one after another. The level has been paid for already.
class TrainResultScreen : public Component {
public:
    Ref<Object> SuccessElem, FailedElem;
    /// Holds the menu button, and a marker at the starting place of each part that slides in.
    Ref<Object> publicElem;
    Ref<Image> palMask;
    Ref<TryEquipPush> tryEquipPush;

    void BackToMenu();

    void OnShown() override;
    /// Hiding ends the steps for good, and the screen must not come back without its buttons.
    void OnHidden() override { ShowButtons(); }

protected:
    virtual void StartProc() = 0;
    virtual void ShowButtons();

    static bool IsPassed();
    static bool HasNextLevel();
    /// The group of this outcome.
    Ref<Object> Group() const;

    void InitElem();
    void RefreshFinishData();
    /// Puts a part of the group on its marker, and returns where it belongs.
    Vec3 SendToStart(Widget part);
    void ShowScore(float duration);
    void ShowResult(Ease ease);
    /// Lets a pending level-up be celebrated; false if there is none.
    bool CheckLevelUp();
    /// Offers equipment on trial; false if there is none to offer.
    bool CheckTryEquip();
    void PushGuide(std::string_view name);
    /// Leaves for the current training level.
    static void PlayLevel();

    Ref<Object> imgTable, txtScoreDesc, imgResult, imgAwardFlag;
    Ref<Button> btnMenu, btnRetry, btnNext;
    Vec3 posEndTable{0}, posEndScore{0};
    bool isInit = false;
};

}  // namespace game
