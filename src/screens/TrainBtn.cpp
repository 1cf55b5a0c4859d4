/*
 * Draws one level button of the training map and passes its clicks on to the map's manager.
 * SetTrainLevel must come first, since the face depends on the level's data and the highlight and
 * click use the manager. After it come SetUnlock and then, where they apply, the current-level
 * mark and the stars, each painting over the face before it.
 */
#include "screens/TrainBtn.h"

#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "screens/TranlevUiManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr std::string_view kChestFace = "trainmap/map_1a";
constexpr std::string_view kOpenFace = "trainmap/map_1b";
constexpr std::string_view kLockedFace = "trainmap/map_1c";
constexpr std::string_view kCurrentFace = "trainmap/map_1f";

}  // namespace

COMPONENT(TrainBtn, Component) {
    HANDLERS(ClickBtn, ClickBegan, ClicCancel);
}

COMPONENT(TrainingChest, Component) {
    FIELDS(chestId);
    HANDLERS(ClickChest);
}

void TrainBtn::SetTrainLevel(int level, Ref<TranlevUiManager> levUiManager) {
    trainLevel = level;
    tranlevUiManager = levUiManager;
    SetText(this, "txtLevel", level);
}

void TrainBtn::SetUnlock(bool isUnlock) {
    SetShown(this, "imgLock", !isUnlock);
    SetShown(this, "txtLevel", isUnlock);
    SetFace(isUnlock ? kOpenFace : kLockedFace);
    // A locked level also stops taking clicks, so ClickBtn need not check the lock.
    object().Get<Button>()->interactable = isUnlock;
}

void TrainBtn::ShowLevUnlockAndNoPass() {
    SetFace(kCurrentFace);
    const Ref<Image> highlight = ChildOf<Image>(this, "highlight");
    SetShown(highlight, true);
    // Keeps a pulse that is already running, because the map may load the same button more than
    // once and would otherwise stack endless fades.
    if (!tranlevUiManager->isHightlight || !pulse.HasEnded()) return;
    pulse = Tween::Sequence()
                .Append(highlight->FadeTo(0, 1).With(Ease::inQuad))
                .Append(highlight->FadeTo(1, 1).With(Ease::inQuad))
                .Loops(Tween::kForever);
}

void TrainBtn::ShowStars(int stars) {
    SetFace(kOpenFace);
    SetShown(this, "imgResult", true);
    // The sprite numbers start at 7 for one star, so 2 stars load trainmap/pve_fame_8x.
    SetSprite(this, "imgResult", fmt::format("trainmap/pve_fame_{}x", stars + 6));
}

void TrainBtn::SetFace(std::string_view uiName) {
    const bool hasChest = GameDataManager::GetTrainLevData(trainLevel)->chestid > 0;
    object().Get<Image>()->sprite = UiSprite(hasChest ? kChestFace : uiName);
}

void TrainBtn::ClickBtn() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    // Stored before the border opens, so that whatever it starts can read the chosen level.
    GameDataManager::curTrainLevel = trainLevel;
    tranlevUiManager->ClickBtnLeveBorder();
}

void TrainBtn::ClickBegan() {
    UIBaseManager::MakeBtnScale(object().Get<Button>(), true);
}

void TrainBtn::ClicCancel() {
    UIBaseManager::MakeBtnScale(object().Get<Button>(), false);
}

}  // namespace game
