#include "screens/UiCvsManager.h"

#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(UiCvsManager, Component) {}

void UiCvsManager::OnStart() {
    UIBaseManager::SetCvsManager(this);
    GotoUi(UIBaseManager::GetTopUiName());
}

void UiCvsManager::GotoUi(std::string_view uiName) {
    const Ref<Object> next = uiName.empty() ? nullptr : object().Find(uiName);
    if (!next) return;
    if (curUi) curUi->Hide();
    // Noted first, since a screen may move on to another while it is being shown.
    curUi = next;
    next->Show();
}

}  // namespace game
