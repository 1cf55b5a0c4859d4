#pragma once

#include <vector>

#include "shooting/SpecicalTargetData.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/SpecialTargets.h"

namespace game {

/// Shelves of coloured bottles in place of a face: either filled once, or dealt three at a time.
class BottleTargetGroup : public BridleManager {
public:
    /// By slot, the colour last put there; 0 for none. All rows share it.
    std::vector<int> giftsFlag;

    void Init() override;
    int GetGiftCountOnTheTable() const;
    /// The bottles shrink away, and three new ones grow.
    void ChangeBottle();
    void RemoveGiftAtPos(int pos) { giftsFlag.at(pos) = 0; }
    void AddGiftAtPos(int pos, int type) { giftsFlag.at(pos) = type; }

    void OnStart() override;

private:
    void InitForNoChangeMode(const SpecicalTargetData& layout);
    void InitForChangeMode(const SpecicalTargetData& layout);
    void AddRow(const SpecicalTargetData& layout, int row);
    int SlotCount() const { return static_cast<int>(giftsFlag.size()); }
    /// In the front row; absent for an empty slot.
    Ref<Object> BottleAt(int slot) const;

    void CreateABottle(int row, int slot, TargetArrayType arrayType);
    void CreateABottoleRegular(int row, int slot);
    void CreateABottoleRandom(int row, int slot, bool isHide);
    Ref<Object> PlaceBottle(int row, int slot, int color, int scoreType);

    void HideAndRemoveBottles();
    Routine HideBottleDelay(float delay, int slot);
    Routine GeneralBitchBottleRandom(float delay);
    void ShowBitchBottle(float delay);
    Routine ShowBottleDelay(float delay, int slot);
};

/// One bottle. The smaller it is, the more it scores.
class BottleTarget : public SlotTarget {
public:
    Ref<BottleTargetGroup> bottleGroup;
    BottleTargetType colorType = BottleTargetType::red;

    void Init(Ref<GameControl> gamecontrol, Ref<BottleTargetGroup> group, BottleTargetType colType,
              int sctype, int pos);

    void OnContact(const Contact& contact) override;

private:
    bool IsHitRightGift() const;
};

}  // namespace game
