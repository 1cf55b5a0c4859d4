/*
 * Fills shelves with bottles and scores the arrows that break them. OnStart either fills each row
 * at once or, when the layout has isChange set, creates one empty row for ChangeBottle to fill.
 * The parts meet in giftsFlag: its size is the number of slots, placing a bottle sets its slot's
 * entry, and breaking it or shrinking it away clears the entry. ChangeBottle starts the shrinking
 * and the next deal as separate routines, and the deal waits on those entries.
 */
#include "shooting/targets/BottleTargetGroup.h"

#include <numeric>

#include "foundation/GameConfig.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiBaseManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/SpecicalTargetsData.h"
#include "shooting/targets/ColorIndicators.h"
#include "shooting/targets/SpecialTargets.h"

namespace game {
namespace {

constexpr float kBottleRowGap = 28;
constexpr int kBottlesInDeal = 3;
constexpr float kGrowTime = 0.2f;
constexpr float kDealRetryDelay = 0.05f;

void SetHeight(Object& bottle, float share) {
    // Only the height follows `share`, so a growing bottle rises from its base scale's full width.
    bottle.SetLocalScale(Vec3(1, share, 1) * GameConfig::bottleScale);
}

/// Changes a bottle's height between two shares of the whole, unless it is broken meanwhile.
Routine Grow(Ref<Object> bottle, float from, float to) {
    for (float time = 0; bottle && time < kGrowTime;) {
        time += Clock::FrameTime();
        SetHeight(*bottle, Lerp(from, to, time / kGrowTime));
        co_await NextFrame{};
    }
}

}  // namespace

COMPONENT(BottleTargetGroup, BridleManager) {}

void BottleTargetGroup::Init() {
    BridleManager::Init();
    giftsFlag.clear();
}

void BottleTargetGroup::OnStart() {
    const SpecicalTargetData& layout = CurrentLayout(TargetType::bottlePlat);
    if (layout.isChange != 0) {
        InitForChangeMode(layout);
    } else {
        InitForNoChangeMode(layout);
    }
}

void BottleTargetGroup::InitForNoChangeMode(const SpecicalTargetData& layout) {
    for (int row = 0; row < layout.rowCount; ++row) {
        // This must precede the loop over the slots: it creates them and sizes giftsFlag, from
        // which SlotCount() is read.
        AddRow(layout, row);
        for (int slot = 0; slot < SlotCount(); ++slot) CreateABottle(row, slot, layout.arrayType);
    }
    SetPrize(*gameControl, SlotCount());
}

void BottleTargetGroup::InitForChangeMode(const SpecicalTargetData& layout) {
    AddRow(layout, 0);
}

void BottleTargetGroup::AddRow(const SpecicalTargetData& layout, int row) {
    const std::string rowName =
        SpecicalTargetsData::GetRowTemplate(TargetType::bottlePlat, layout.childArray);
    giftsFlag.resize(CreateRow(object(), rowName, kBottleRowGap * static_cast<float>(row))->ChildCount());
}

int BottleTargetGroup::GetGiftCountOnTheTable() const {
    return static_cast<int>(std::ranges::count_if(giftsFlag, [](int color) { return color > 0; }));
}

Ref<Object> BottleTargetGroup::BottleAt(int slot) const {
    // A broken bottle stays in its slot for a while, hidden.
    for (const Ref<Object>& bottle : object().Child(0)->Child(slot)->Children()) {
        if (bottle->IsActiveSelf()) return bottle;
    }
    return nullptr;
}

void BottleTargetGroup::CreateABottle(int row, int slot, TargetArrayType arrayType) {
    if (arrayType == TargetArrayType::random) {
        CreateABottoleRandom(row, slot, false);
    } else {
        CreateABottoleRegular(row, slot);
    }
}

void BottleTargetGroup::CreateABottoleRegular(int row, int slot) {
    // Colours start at 1, because 0 in giftsFlag means an empty slot. Slot 0 gets colour 1, and
    // slot kColorCount gets colour 1 again.
    PlaceBottle(row, slot, slot % kColorCount + 1, 1);
}

void BottleTargetGroup::CreateABottoleRandom(int row, int slot, bool isHide) {
    const int color = Random::Between(1, kColorCount);
    const Ref<Object> bottle = PlaceBottle(row, slot, color, Random::Between(1, kScoreTypeCount));
    // A hidden bottle is active but flat, so BottleAt still finds it when ShowBitchBottle comes to
    // grow it.
    if (isHide) SetHeight(*bottle, 0);
}

Ref<Object> BottleTargetGroup::PlaceBottle(int row, int slot, int color, int scoreType) {
    const auto type = static_cast<BottleTargetType>(color);
    const Ref<Object> bottle = SpecicalTargetsData::CreateNewBottle(type, object().Child(row)->Child(slot));
    bottle->Get<BottleTarget>()->Init(gameControl, this, type, scoreType, slot);
    AddGiftAtPos(slot, color);
    return bottle;
}

void BottleTargetGroup::ChangeBottle() {
    HideAndRemoveBottles();
    // This returns at once. The new bottles appear only after the old ones have shrunk, over the
    // following frames.
    Run(GeneralBitchBottleRandom(kGrowTime));
}

void BottleTargetGroup::HideAndRemoveBottles() {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (BottleAt(slot)) Run(HideBottleDelay(0, slot));
    }
}

Routine BottleTargetGroup::HideBottleDelay(float delay, int slot) {
    co_await Seconds{delay};
    Log::Warning("HideBottleDelay pos={}", slot);
    const Ref<Object> bottle = BottleAt(slot);
    co_await Grow(bottle, 1, 0);
    // Tested again because an arrow may have destroyed the bottle while it was shrinking.
    if (bottle) {
        // BottleAt passes over inactive bottles, so once hidden this one is not taken for the
        // slot's current bottle, even if its destruction is carried out later.
        bottle->Hide();
        bottle->Destroy();
    }
    // Done whether or not the bottle lasted until here. The deal cannot begin while an entry is
    // still set.
    RemoveGiftAtPos(slot);
}

Routine BottleTargetGroup::GeneralBitchBottleRandom(float delay) {
    co_await Seconds{delay};
    while (GetGiftCountOnTheTable() > 0) co_await Seconds{kDealRetryDelay};

    // By now each entry is 0, so the draw starts from the full list of slots. Taking index 2 of
    // {0, 1, 2, 3} deals slot 2 and leaves {0, 1, 3}, so no slot is dealt twice. With fewer than
    // three slots the loop ends when the list runs out.
    std::vector<int> free(SlotCount());
    std::iota(free.begin(), free.end(), 0);
    for (int dealt = 0; dealt < kBottlesInDeal && !free.empty(); ++dealt) {
        const auto slot = free.begin() + Random::Range(0, static_cast<int>(free.size()));
        CreateABottoleRandom(0, *slot, true);
        free.erase(slot);
    }
    ShowBitchBottle(0);
}

void BottleTargetGroup::ShowBitchBottle(float delay) {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (BottleAt(slot)) Run(ShowBottleDelay(delay, slot));
    }
}

Routine BottleTargetGroup::ShowBottleDelay(float delay, int slot) {
    co_await Seconds{delay};
    co_await Grow(BottleAt(slot), 0, 1);
}

COMPONENT(BottleTarget, SlotTarget) {}

void BottleTarget::Init(Ref<GameControl> gamecontrol, Ref<BottleTargetGroup> group, BottleTargetType colType,
                        int sctype, int pos) {
    bottleGroup = group;
    colorType = colType;
    Place(gamecontrol, pos, sctype);
}

// A bottle of the wrong colour breaks as well, but it brings the error message in place of a
// score. Its slot is freed either way, so that a waiting deal can go on.
void BottleTarget::OnContact(const Contact& contact) {
    if (!IsLiveArrow(contact)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::hitBoli);
    ShowHit(*gameControl, object(), "hit");
    if (IsHitRightGift()) {
        gameControl->HitBottleTargetProc(score);
        GameLevTargetManager::CheckHitColorBottle(static_cast<int>(colorType));
    } else {
        gameControl->GetGameUi()->ShowHitErrorBottle();
    }
    bottleGroup->RemoveGiftAtPos(posInGroup);
    Log::Warning("Bottle broken at pos={}", posInGroup);
}

bool BottleTarget::IsHitRightGift() const {
    // Without an indicator any colour is right, and the HUD's indicator is not read at all.
    // Otherwise its current type is compared as a number, so both must number the colours alike.
    return CurrentLayout(TargetType::bottlePlat).indicate == IndicateType::noIndicate ||
           gameControl->GetGameUi()->bottleChange->curIndicateType == static_cast<int>(colorType);
}

}  // namespace game
