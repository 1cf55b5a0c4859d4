/*
 * Fills the cards of the gift pack list and passes their taps on. The panel that makes a card sets
 * giftUi and giftIndex, then calls SetItemContent, which keeps a copy of the pack and leaves the
 * contents to the virtual SetEquipContent, where the two kinds of card differ. Both kinds read a
 * pack through ContentsOf, as the preview of its equipment does. Buying is left to the panel,
 * which gets just the pack's index.
 */
#include "economy/store/RechargetGiftItem.h"

#include <fmt/ranges.h>

#include "economy/equipment/EquipDataManager.h"
#include "economy/equipment/EquipPush.h"
#include "economy/store/RechargetGiftUi.h"
#include "foundation/DescManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

constexpr int kChampionPackId = 5;

/// Empty for gear, which has none.
std::string_view BlockOf(EquipType type) {
    switch (type) {
        case EquipType::bow: return "btmBow";
        case EquipType::arrow: return "btmArrow";
        case EquipType::sight: return "btmSight";
        default: return {};
    }
}

void ShowProperties(Widget blocks, const EquipData& equip) {
    // The card has no place for such equipment, so it adds nothing here.
    if (BlockOf(equip.type).empty()) return;
    const Ref<Object> block = ChildOf(blocks, BlockOf(equip.type));
    block->Show();
    SetSprite(block, "imgItem", "EquipShop/" + equip.itemPath);
    for (const auto& [type, level] : equip.levelDataList) {
        // Hidden properties get no row; each other one gets a row of its own under the block.
        if (EquipDataManager::IsHidproperty(type)) continue;
        const Ref<Object> row =
            ResourceManager::CreateUiObj("itemEquipPropData", ChildOf(block, "palEquipPropData"));
        SetText(row, "txtPropName", EquipDataManager::GetPropTypeData(type).name);
        SetText(row, "txtPropData",
                EquipDataManager::GetPropDataDesc(type, EquipDataManager::GetEquipPropData(equip, type)));
    }
}

}  // namespace

COMPONENT(RechargetGiftItem, Component) {
    HANDLERS(ClickBtnBuy, ClickBtnHelp);
}

COMPONENT(SuperGiftItem, RechargetGiftItem) {}

// Joins three parallel lists into one list of awards. The length of awtype sets the count, so
// award and awardId must be at least as long. Only the first entry of awardDatas is read, and a
// pack without one gives an empty list.
std::vector<PackAward> ContentsOf(const RechargeGiftData& pack) {
    std::vector<PackAward> contents;
    if (pack.awardDatas.empty()) return contents;
    const RechargeAwardData& awards = pack.awardDatas.front();
    for (size_t i = 0; i < awards.awtype.size(); ++i)
        contents.push_back({awards.awtype[i], awards.award[i], awards.awardId[i]});
    return contents;
}

void RechargetGiftItem::SetItemContent(const RechargeGiftData& data, std::string price) {
    // ClickBtnHelp reads this copy later, when the caller's data may be gone.
    itemData = data;
    SetSprite(this, "imgEquip", "rechargeGift/" + data.imgPath);
    SetText(this, "btnBuy/txtPrice", std::move(price));
    SetEquipContent(data);
    const Ref<Object> help = ChildOf(this, "btnHelp");
    // The help button swells to 1.25 in 0.5 seconds and shrinks back in 1.5, a cycle of 2 seconds
    // that never ends. Each call starts another such loop, so a card should be filled once.
    Tween::Sequence()
        .Append(Tween::Scale(help, 1.25f, 0.5f))
        .Append(Tween::Scale(help, 1, 1.5f))
        .Loops(Tween::kForever);
}

void RechargetGiftItem::SetEquipContent(const RechargeGiftData& data) {
    SetText(this, "txtDesc", DescManager::ParseDescString(data.priceDesc));
    SetText(this, "txtEquipContents", DescManager::ParseDescString(data.desc));
    const Ref<Object> content = ChildOf(this, "btmContent");
    for (const auto& [type, amount, id] : ContentsOf(data)) {
        if (type == AwardType::equip)
            ShowProperties(ChildOf(content, "btmEquip"), EquipDataManager::GetEquipData(id));
        if (type == AwardType::diamond) SetText(content, "txtCash", amount);
        if (type == AwardType::gold) SetText(content, "txtCoin", amount);
    }
}

void SuperGiftItem::SetEquipContent(const RechargeGiftData& data) {
    SetText(this, "txtDesc", DescManager::ParseDescString(data.priceDesc));
    SetSprite(this, "imgTitle",
              data.id == kChampionPackId ? "rechargeGift/libao_14" : "rechargeGift/libao_13");
    const Ref<Object> content = ChildOf(this, "btmContent/contentLayout");
    // Names are gathered first and written once, so that two of them, A and B, read "A  +  B" in a
    // single text, while each currency has its own.
    std::vector<std::string> names;
    for (const auto& [type, amount, id] : ContentsOf(data)) {
        if (type == AwardType::equip) names.push_back(EquipDataManager::GetEquipData(id).name);
        if (type == AwardType::diamond) SetText(ChildOf(content, "btmCurrency"), "txtCashs", amount);
        if (type == AwardType::gold) SetText(ChildOf(content, "btmCurrency"), "txtCoins", amount);
    }
    SetText(content, "txtEquipContents", fmt::to_string(fmt::join(names, kPackJoiner)));
}

void RechargetGiftItem::ClickBtnBuy() {
    MusicManager::PlaySoundWithEvent(SoundEvent::clickBtn);
    if (isBuying.Take(2)) giftUi->BuyGiftRequest(giftIndex);
}

void RechargetGiftItem::ClickBtnHelp() {
    std::vector<int> equipIds;
    for (const auto& [type, amount, id] : ContentsOf(itemData)) {
        if (type == AwardType::equip) equipIds.push_back(id);
    }
    // A pack of nothing but currency opens no preview.
    if (equipIds.empty()) return;
    // The preview opens under the panel's parent, beside the panel and not inside it.
    UIBaseManager::PushNewBorder("palPushGiftEquip", giftUi->object().Parent(), BorderShowMode::scaleUp)
        ->Get<GiftEquipPreview>()
        ->InitContent(std::move(equipIds));
}

}  // namespace game
