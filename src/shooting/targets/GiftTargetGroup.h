#pragma once

#include <array>

#include "shooting/SpecicalTargetData.h"
#include "shooting/targets/BridleManager.h"
#include "shooting/targets/SpecialTargets.h"

namespace game {

/// Shelves of coloured gift boxes in place of a face, refilled if the layout says so.
class GiftTargetGroup : public BridleManager {
public:
    /// The boxes of each colour that still stand.
    std::array<int, 3> giftLeft{};
    /// The colour that counts; 0 until the indicator first asks for one.
    int curIndicateType = 0;
    /// By slot, the colour of its box; 0 for none. All rows share it.
    std::array<int, 9> giftsFlag{};
    int isSupple = 0;
    float suppleSpeed = 0;

    /// Moves on to a colour that is still there, if there is one.
    GiftTargetType ChangeGift();
    int GetGiftCountOnTheTable() const;
    void AddGiftIntColorArrar(GiftTargetType type);
    void ReduceGiftIntColorArrar(GiftTargetType type);
    /// Slots count from 1.
    void RemoveGiftAtPos(int pos) { giftsFlag.at(pos - 1) = 0; }

    void OnStart() override;

private:
    void PlaceGift(const Object& row, int pos, int color, int scoreType);
    Routine CheckSuppleDelay(float delay);
    Routine SuppleNewGiftDelay(float delay);
    void SuppleNewGift();
    void GeneralNextIndicateRegular();
    void GeneralNextIndicateRandom();
    void IndicateFirstLeftFrom(int color);
};

/// One gift box, on its child "gift". The smaller it is, the more it scores.
class GiftTargets : public SlotTarget {
public:
    Ref<GiftTargetGroup> targetGroup;
    GiftTargetType colorType = GiftTargetType::blue;

    GiftTargets() { posInGroup = 1; }

    void Init(Ref<GameControl> gamecontrol, Ref<GiftTargetGroup> group, GiftTargetType colType, int pos,
              int sctype);

    void OnContact(const Contact& contact) override;

private:
    bool IsHitRightGift() const;
};

}  // namespace game
