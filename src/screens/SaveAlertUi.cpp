/*
 * Calls Settings::Save every frame and shows a warning while it fails; it also shows, once and for
 * a limited time, the name under which a damaged save was kept. Create makes the persistent
 * canvas, and OnCreated stores the instance that Insist and later Create calls rely on.
 */
#include "screens/SaveAlertUi.h"

#include "engine/storage/Settings.h"
#include "foundation/GameDataManager.h"
#include "foundation/ResourceManager.h"
#include "screens/UiHelpers.h"

namespace game {

COMPONENT(SaveAlertUi, Component) {
    FIELDS(imgSaveFailing, imgSaveKept, txtKept, noticeTime);
}

void SaveAlertUi::Create() {
    if (s_instance) return;
    ResourceManager::CreateUiObj("cvsSaveAlert")->MakePersistent();
}

void SaveAlertUi::Insist() {
    if (!s_instance || !s_instance->imgSaveFailing->IsActive()) return;
    const Ref<Object> warning = s_instance->imgSaveFailing;
    // Ends a pulse that is still running, so that repeated calls do not leave two sequences
    // fighting over the scale.
    Tween::StopAll(warning);
    Tween::Sequence()
        .Append(Tween::Scale(warning, 1.08f, 0.12f))
        .Append(Tween::Scale(warning, 1, 0.3f).With(Ease::outBack))
        .Unscaled();
}

void SaveAlertUi::OnCreated() {
    s_instance = this;
}

void SaveAlertUi::OnUpdate() {
    SetShown(imgSaveFailing, !Settings::Save());
    ShowNoticeOnce();
    if (imgSaveKept->IsActive() && Clock::UnscaledNow() >= noticeEnds) SetShown(imgSaveKept, false);
}

/// On the menu or in the tutorial, whichever the loading screen opens.
void SaveAlertUi::ShowNoticeOnce() {
    const std::filesystem::path& kept = Settings::MovedAside();
    if (isNoticeShown || kept.empty() || !GameDataManager::isGameInit || Scenes::Current() == "Loading")
        return;
    // Set only once every condition holds, so a notice that comes up during loading waits instead
    // of being lost.
    isNoticeShown = true;
    txtKept->text =
        fmt::format("A new game has begun. The old save is kept as {}.", kept.filename().string());
    SetShown(imgSaveKept, true);
    noticeEnds = Clock::UnscaledNow() + noticeTime;
}

}  // namespace game
