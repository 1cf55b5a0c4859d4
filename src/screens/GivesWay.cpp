#include "screens/GivesWay.h"

#include <algorithm>

#include "screens/UIBaseManager.h"

namespace game {

COMPONENT(GivesWay, Component) {}

void GivesWay::OnShown() {
    Enlisted::OnShown();
    // A panel that comes up under an open pop-up waits beneath it.
    const auto& borders = UIBaseManager::GetBorders();
    const bool isCovered = std::ranges::any_of(borders, [this](const BorderInfo& border) {
        return border.object && !object().IsWithin(*border.object);
    });
    if (isCovered) {
        isTucked_ = true;
        object().SetLocalScale(0);
    }
}

void GivesWay::OnHidden() {
    Enlisted::OnHidden();
    Restore();
}

void GivesWay::SetTucked(bool isTucked) {
    if (std::exchange(isTucked_, isTucked) == isTucked) return;
    motion_.Stop();
    motion_ = isTucked ? UIBaseManager::PopBorderScale(Ref<Object>(object()))
                       : Tween::Scale(Ref<Object>(object()), 1, 0.3f).With(Ease::outBack).Unscaled();
}

void GivesWay::Restore() {
    if (!std::exchange(isTucked_, false)) return;
    motion_.Stop();
    object().SetLocalScale(1);
}

}  // namespace game
