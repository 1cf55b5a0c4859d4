#include "economy/rewards/ChestPreview.h"

#include "economy/rewards/ChestDataManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr size_t kAwardRows = 2;

}  // namespace

COMPONENT(ChestPreview, Component) {
    FIELDS(btnOk);
    HANDLERS(ClickBtnOk, ClickBtnOkBegan, ClickBtnOkCancel);
}

void ChestPreview::SetPreview(const ChestData& chest) {
    const bool isReceived = ChestDataManager::GetChestReceiveBitMap(chest.id - 1);
    SetShown(this, "txtEmpty", isReceived);
    SetShown(this, "palAward", !isReceived);
    if (isReceived) return;

    for (size_t i = 0; i < std::min(chest.award.size(), kAwardRows); ++i) {
        const Ref<Object> row = ChildOf(this, fmt::format("award{}", i + 1));
        SetShown(row, true);
        UIBaseManager::SetAwardTypeSprite(chest.awtype[i], ChildOf<Image>(row, "imgAward"));
        SetText(row, "txtAward", chest.award[i]);
    }
}

void ChestPreview::ClickBtnOk() {
    UIBaseManager::PopRemoveBorder();
}

void ChestPreview::ClickBtnOkBegan() {
    UIBaseManager::MakeBtnScale(btnOk, true);
}

void ChestPreview::ClickBtnOkCancel() {
    UIBaseManager::MakeBtnScale(btnOk, false);
}

}  // namespace game
