/*
 * Credits awards, fills layouts with them and sends their icons to the top bar. Collect does the
 * whole for a list: each amount is credited at once, while the counter and the flying icon follow
 * later. Types and amounts are parallel lists, so there must be an amount for every type that
 * Count admits.
 */
#include "economy/rewards/Awards.h"

#include "foundation/GameDataManager.h"
#include "platform/UmengTrack.h"
#include "screens/TopUiManager.h"
#include "screens/UIBaseManager.h"

namespace game::Awards {
namespace {

// Used both for the icon's flight and for the delay of the counter, so that the two end together.
constexpr float kFlightTime = 0.8f;

// Index 0 with the default names is the child "award1".
Ref<Object> Slot(Widget root, int index, SlotNames names) {
    return ChildOf(root, fmt::format("{}{}", names.slot, index + 1));
}

}  // namespace

int Count(std::span<const AwardType> types) {
    // Three awards give 2, one gives 1 and an empty list 0.
    return std::min(static_cast<int>(types.size()), kSlots);
}

void Credit(AwardType type, int amount) {
    if (type == AwardType::gold) GameDataManager::ChangeGold(amount);
    if (type == AwardType::diamond) GameDataManager::ChangeDiamond(amount);
    if (type == AwardType::strength) GameDataManager::ChangeStrenth(amount);
}

void Credit(AwardType type, int amount, Source source) {
    Credit(type, amount);
    const auto figure = static_cast<float>(amount);
    // Only gold and diamonds are reported; strength is credited without a report.
    if (type == AwardType::gold) UmengTrack::Track(UmengTrack::Bonus, source.gold, "", "", figure, 0);
    if (type == AwardType::diamond)
        UmengTrack::Track(UmengTrack::BonusItem, source.diamond, "diamond", "", figure, 1);
}

Ref<Image> Icon(Widget root, int index, SlotNames names) {
    return ChildOf<Image>(Slot(root, index, names), "imgAward");
}

void Show(Widget root, std::span<const AwardType> types, std::span<const int> amounts, SlotNames names) {
    // Every slot is set each time, so a layout reused for a shorter list does not keep an old
    // award.
    for (int i = 0; i < kSlots; ++i) SetShown(Slot(root, i, names), i < Count(types));
    for (int i = 0; i < Count(types); ++i) {
        UIBaseManager::SetAwardTypeSprite(types[i], Icon(root, i, names));
        SetText(Slot(root, i, names), names.amount, amounts[i]);
    }
}

void RefreshCounterOnArrival(Ref<TopUiManager> bar, AwardType type) {
    // The bar runs it, for whoever paid may be hidden before then.
    bar->Run(UIBaseManager::RefreshCurrcencyDelay(bar, kFlightTime, type));
}

void FlyToBar(Widget icon, Ref<TopUiManager> bar, AwardType type) {
    const Ref<Object> counter = bar->GetConsumablesImage(type);
    if (!counter) return;
    // The original may be fading with its card.
    UIBaseManager::CloneFlyToTargetObj(icon, counter, kFlightTime, true)->Get<Image>()->color.a = 1;
}

void Collect(Widget root, std::span<const AwardType> types, std::span<const int> amounts, Source source,
             Ref<TopUiManager> bar) {
    for (int i = 0; i < Count(types); ++i) {
        Credit(types[i], amounts[i], source);
        RefreshCounterOnArrival(bar, types[i]);
        // Takes the default slot names, so a layout passed to Collect must name its slots that
        // way.
        FlyToBar(Icon(root, i), bar, types[i]);
    }
}

}  // namespace game::Awards
