/*
 * Fills the shelves with gift boxes, keeps account of them and judges the arrows that hit them.
 * PlaceGift enters each box twice: by slot in giftsFlag, which tells the refill where there is
 * room, and by colour in giftLeft, which tells the indicator what can still be asked for. A hit
 * takes the box out of both. The indicator calls ChangeGift to move curIndicateType on, and a box
 * compares its own colour with that value when it is struck.
 */
#include "shooting/targets/GiftTargetGroup.h"

#include "foundation/MusicManager.h"
#include "hud/GameUiBaseManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/SpecicalTargetsData.h"
#include "shooting/targets/SpecialTargets.h"

namespace game {
namespace {

constexpr float kGiftRowGap = 75;
constexpr float kFirstRefillDelay = 5;
constexpr float kRefillSpread = 0.8f;
constexpr float kPausedRefillDelay = 1;

// Steps through the colours in a ring: 1, 2, 3 and back to 1. The starting value 0 also leads to
// 1.
int ColorAfter(int color) {
    return color % kColorCount + 1;
}

}  // namespace

COMPONENT(GiftTargetGroup, BridleManager) {}

void GiftTargetGroup::OnStart() {
    const SpecicalTargetData& layout = CurrentLayout(TargetType::gift);
    isSupple = layout.isSupple;
    suppleSpeed = layout.suppleSpeed;

    const int giftCount = static_cast<int>(layout.color.size());
    for (int r = 0; r < layout.rowCount; ++r) {
        const Ref<Object> row =
            CreateRow(object(), SpecicalTargetsData::GetRowTemplate(TargetType::gift, layout.childArray),
                      kGiftRowGap * static_cast<float>(r));
        // Slots count from 1 and the lists from 0. The scale list holds score types, and at()
        // throws if it is shorter than the colour list.
        for (int i = 0; i < giftCount; ++i) PlaceGift(*row, i + 1, layout.color[i], layout.scale.at(i));
    }
    if (isSupple == 1) Run(CheckSuppleDelay(kFirstRefillDelay));
    SetPrize(*gameControl, giftCount);
}

void GiftTargetGroup::PlaceGift(const Object& row, int pos, int color, int scoreType) {
    const auto type = static_cast<GiftTargetType>(color);
    const Ref<Object> box =
        SpecicalTargetsData::CreateNewGift(type, row.Find(fmt::format("giftOffset{}", pos)));
    // A box that could not be made leaves its slot marked empty and is not counted, so a refill
    // may try that slot again.
    giftsFlag.at(pos - 1) = box ? color : 0;
    if (!box) return;
    box->Find<GiftTargets>("gift")->Init(gameControl, this, type, pos, scoreType);
    AddGiftIntColorArrar(type);
}

int GiftTargetGroup::GetGiftCountOnTheTable() const {
    return static_cast<int>(std::ranges::count_if(giftsFlag, [](int color) { return color > 0; }));
}

void GiftTargetGroup::AddGiftIntColorArrar(GiftTargetType type) {
    ++giftLeft.at(static_cast<int>(type) - 1);
}

void GiftTargetGroup::ReduceGiftIntColorArrar(GiftTargetType type) {
    int& left = giftLeft.at(static_cast<int>(type) - 1);
    // The count stops at 0, so IndicateFirstLeftFrom never sees a negative one.
    left = std::max(left - 1, 0);
}

Routine GiftTargetGroup::CheckSuppleDelay(float delay) {
    co_await Seconds{delay};
    while (!gameControl->isAfterFinish) {
        if (gameControl->getShootStatus() == ShootStatus::pause) {
            co_await Seconds{kPausedRefillDelay};
        } else {
            Run(SuppleNewGiftDelay(0));
            // suppleSpeed is a wait in seconds, so a larger value refills more slowly. With 3, the
            // next box comes after 2.2 to 3.8 seconds.
            co_await Seconds{Random::Float(suppleSpeed - kRefillSpread, suppleSpeed + kRefillSpread)};
        }
    }
}

Routine GiftTargetGroup::SuppleNewGiftDelay(float delay) {
    co_await Seconds{delay};
    SuppleNewGift();
}

void GiftTargetGroup::SuppleNewGift() {
    std::vector<int> empty;
    for (int i = 0; i < std::ssize(giftsFlag); ++i) {
        if (giftsFlag[i] == 0) empty.push_back(i + 1);
    }
    // With every slot taken this turn is skipped, and the timer simply comes round again.
    if (empty.empty()) return;
    // The upper end is left out. If slots 2 and 5 are empty, the index is 0 or 1 and the box goes
    // into slot 2 or 5.
    const int pos = empty[Random::Range(0, static_cast<int>(empty.size()))];
    const int color = Random::Between(1, kColorCount);
    // New boxes go into the first row, whichever row lost one.
    PlaceGift(*object().Child(0), pos, color, Random::Between(1, kScoreTypeCount));
}

GiftTargetType GiftTargetGroup::ChangeGift() {
    // Any setting other than regular draws at random.
    if (CurrentLayout(TargetType::gift).indicate == IndicateType::regular) {
        GeneralNextIndicateRegular();
    } else {
        GeneralNextIndicateRandom();
    }
    return static_cast<GiftTargetType>(curIndicateType);
}

void GiftTargetGroup::GeneralNextIndicateRegular() {
    IndicateFirstLeftFrom(ColorAfter(curIndicateType));
}

void GiftTargetGroup::GeneralNextIndicateRandom() {
    IndicateFirstLeftFrom(Random::Between(1, kColorCount));
}

void GiftTargetGroup::IndicateFirstLeftFrom(int color) {
    // Tries each colour once, beginning with the given one. If only colour 2 is left and the start
    // is 3, it looks at 3, 1 and then 2. If none is left, curIndicateType keeps its value.
    for (int tries = 0; tries < kColorCount; ++tries, color = ColorAfter(color)) {
        if (giftLeft[color - 1] > 0) {
            curIndicateType = color;
            return;
        }
    }
}

COMPONENT(GiftTargets, SlotTarget) {}

void GiftTargets::Init(Ref<GameControl> gamecontrol, Ref<GiftTargetGroup> group, GiftTargetType colType,
                       int pos, int sctype) {
    targetGroup = group;
    colorType = colType;
    // A smaller box is lowered, to stay on its shelf.
    const float lowering = Place(gamecontrol, pos, sctype).offsetY;
    const Ref<Object> box = object().Parent();
    // The lowering is taken off the current height, so Init may run only once for a box. Score
    // type 3 lowers it by 12 units.
    box->SetLocalY(box->LocalPosition().y - lowering);
}

void GiftTargets::OnContact(const Contact& contact) {
    if (!IsLiveArrow(contact)) return;
    const bool isRight = IsHitRightGift();
    MusicManager::PlaySoundWithEvent(isRight ? SoundEvent::classicCupCollect : SoundEvent::hitError);
    // The box is hidden now but destroyed a second later, so the fields of this component can
    // still be used below.
    ShowHit(*gameControl, *object().Parent(), "open");
    // The box is gone whether its colour was right or wrong, so both its count and its slot are
    // given up in either case.
    targetGroup->ReduceGiftIntColorArrar(colorType);
    if (isRight) {
        gameControl->HitGiftTargetProc(score);
        GameLevTargetManager::CheckHitColorGift(static_cast<int>(colorType));
    } else {
        gameControl->GetGameUi()->ShowHitErrorGift();
        gameControl->HitErrorPrizeProz();
    }
    targetGroup->RemoveGiftAtPos(posInGroup);
}

bool GiftTargets::IsHitRightGift() const {
    // Without an indicator every colour is right. With one, no box is right until the first colour
    // is chosen, since 0 matches none.
    return CurrentLayout(TargetType::gift).indicate == IndicateType::noIndicate ||
           targetGroup->curIndicateType == static_cast<int>(colorType);
}

}  // namespace game
