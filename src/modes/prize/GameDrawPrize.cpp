/*
 * Draws a prize for each gift and pays it on the spot. A draw uses up a gift, decides whether it
 * wins, chooses the prize, records it in PrizeDataManager and credits it; the HUD then shows the
 * prize or the lack of one. The chances depend on the gifts left, on `winCount` and on the prizes
 * already recorded, so the choice has to be made before the new prize is added. Init must come
 * first, as it sets the control and both counters.
 */
#include "modes/prize/GameDrawPrize.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "hud/GameUiBaseManager.h"
#include "modes/prize/PrizeDataManager.h"
#include "platform/UmengTrack.h"
#include "shooting/GameControl.h"

namespace game {
namespace {

constexpr int kConsolationGold = 500;

bool IsFirstWinPrize() {
    return PrizeDataManager::winPrizeCount == 0;
}

// ---- Choosing

int DrawSpecEquip() {
    return EquipDataManager::GetSpecEquip(Random::Range(0, EquipDataManager::GetSpecEquipCount()));
}

/// An ordinary item, the finer the rarer; 0 when its group has none.
int DrawPrizeEquip() {
    constexpr int kGroupBelow[] = {400, 250, 80, 20};
    const int roll = Random::Range(0, 1000);
    // The group is the number of limits above the roll: 300 is below 400 alone and gives group 1,
    // while 10 is below all four and gives group 4. Groups 0 to 4 thus have chances of 60, 15, 17,
    // 6 and 2 percent.
    const auto group =
        static_cast<int>(std::ranges::count_if(kGroupBelow, [roll](int top) { return roll < top; }));
    const int count = EquipDataManager::GetPrizeStarEquipCount(group);
    return count > 0 ? EquipDataManager::GetPrizeEquip(group, Random::Range(0, count)) : 0;
}

int DrawEquipId() {
    // Three rolls in ten try for an ordinary item. An empty group or an item already owned falls
    // through to a special one, which may be a repeat because it can still gain levels.
    if (Random::Range(0, 100) >= 70) {
        const int id = DrawPrizeEquip();
        if (id > 0 && !EquipDataManager::IsOwnedEquip(id)) return id;
    }
    return DrawSpecEquip();
}

PrizeInfo FirstDraw() {
    return {AwardType::equip, DrawSpecEquip(), 1};
}

PrizeInfo MustEquipDraw() {
    return {AwardType::equip, DrawEquipId(), 1};
}

PrizeInfo RandomPrizeDraw() {
    const float roll = Random::Float();
    // The lambda keeps a running sum, so the order of the calls below matters. With shares of 0.1
    // and 0.2, a roll of 0.25 fails the first test and passes the second at 0.3. Gold takes
    // whatever is left over.
    auto isWithin = [roll, sum = 0.0f](float share) mutable { return roll <= (sum += share); };
    if (isWithin(GameConfig::equipProbabilityInPrizeMode)) return MustEquipDraw();
    if (isWithin(GameConfig::cashProbabilityIn)) return {AwardType::diamond, 1, Random::Between(1, 5)};
    if (isWithin(GameConfig::strengthProbabilityInPrizeMode))
        return {AwardType::strength, 1, Random::Between(1, 2)};
    // For a prop, `id` carries the prop type, counted from 1. Paying out a currency ignores `id`.
    if (isWithin(GameConfig::propProbabilityIn))
        return {AwardType::prop, Random::Between(1, GameDataManager::propCount), Random::Between(1, 2)};
    return {AwardType::gold, 1, 1000 * Random::Between(1, 10)};
}

// ---- Paying

/// Shares one to three levels between a special item's two properties.
void CheckSpecEquipLevup(const EquipData& equip) {
    if (equip.isSpec != 1) return;
    const int total = Random::Between(1, 3);
    // With a total of 3 and a first share of 1, the properties gain 1 and 2 levels. If one of them
    // is at its maximum, the other takes the whole total.
    int first = Random::Between(0, total);
    if (EquipDataManager::IsSpecLevupMax(equip.id, 0)) {
        first = 0;
    } else if (EquipDataManager::IsSpecLevupMax(equip.id, 1)) {
        first = total;
    }
    EquipDataManager::AddSpecEquipProp(equip.id, 0, first);
    EquipDataManager::AddSpecEquipProp(equip.id, 1, total - first);
}

float PropertyAt(const EquipData& equip, size_t index) {
    // An item with fewer than two properties reports 0 for those it lacks.
    if (index >= equip.levelDataList.size()) return 0;
    return EquipDataManager::GetEquipPropData(equip, equip.levelDataList[index].propType);
}

void CollectEquip(PrizeInfo& prize) {
    Log::Warning("CollectEquip: equipId=:{}", prize.id);
    const EquipData& equip = EquipDataManager::GetEquipData(prize.id);
    // Both values are read before any levels are added, so the prize holds the figures from before
    // the gain.
    prize.orcData1 = PropertyAt(equip, 0);
    prize.orcData2 = PropertyAt(equip, 1);
    // Ownership has to be checked before the item is obtained, or nothing would ever count as new.
    prize.isNew = !EquipDataManager::IsOwnedEquip(prize.id);
    if (prize.isNew) EquipDataManager::ObtainNewEquipNoequip(equip);
    CheckSpecEquipLevup(equip);
    UmengTrack::Track(UmengTrack::BonusItem, 2, "system", equip.name, static_cast<float>(prize.count), 1);
}

void CollectCurrency(bool (*change)(int), std::string_view name, int count) {
    change(count);
    UmengTrack::Track(UmengTrack::miniGame, 0, name, "", static_cast<float>(count), 1);
}

void CollectProp(GamePropType type, int count) {
    GameDataManager::ChangeProp(type, count);
    UmengTrack::SendBonusPropToUmeng(type, count);
}

void CollectAward(PrizeInfo& prize) {
    switch (prize.awardType) {
        case AwardType::gold: return CollectCurrency(GameDataManager::ChangeGold, "gold", prize.count);
        case AwardType::diamond:
            return CollectCurrency(GameDataManager::ChangeDiamond, "diamond", prize.count);
        case AwardType::strength:
            return CollectCurrency(GameDataManager::ChangeStrenth, "strength", prize.count);
        case AwardType::prop: return CollectProp(static_cast<GamePropType>(prize.id), prize.count);
        case AwardType::equip: return CollectEquip(prize);
        case AwardType::none: return;
    }
}

}  // namespace

COMPONENT(GameDrawPrize, Component) {}

void GameDrawPrize::Init(int giftCount, Ref<GameControl> control) {
    gameControl = control;
    winCount = 0;
    lefGiftCount = giftCount;
}

void GameDrawPrize::PrizeDraw(bool) {
    const Ref<GameUiBaseManager> hud = gameControl->GetGameUi();
    const PrizeInfo* prize = DrawAndPay();
    // A null prize means that the consolation gold has already been paid.
    prize ? hud->ShowPrize(*prize) : hud->ShowNoPrize();
}

const PrizeInfo* GameDrawPrize::DrawAndPay() {
    // Taken off before the tests, so they see the gifts that remain after this one: the last gift
    // is judged with 0 left.
    --lefGiftCount;
    if (!IsDrawPrize()) {
        GameDataManager::ChangeGold(kConsolationGold);
        return nullptr;
    }
    PrizeInfo& prize = PrizeDataManager::AddNewPrize(ChoosePrize());
    // The recorded entry itself is passed on, so what payment fills in, such as `isNew`, reaches
    // the HUD through the returned pointer.
    PrizeResult(prize);
    return &prize;
}

void GameDrawPrize::PrizeResult(PrizeInfo& prize) {
    CollectAward(prize);
    ++winCount;
    PrizeDataManager::AddWinCount();
}

bool GameDrawPrize::IsDrawPrize() const {
    // The guaranteed wins are tested before the limit on prizes, so they hold even when that limit
    // has been reached.
    if (IsFirstWinPrize() || IsWinAtLast()) return true;
    if (PrizeDataManager::GetPrizeCount() >= GameConfig::maxDrawTimesInOneGame) return false;
    return Random::Float() <= GameConfig::drawProbabilityInPrizeMode;
}

bool GameDrawPrize::IsWinAtLast() const {
    // With at most one win, the last two gifts both succeed: no wins and two gifts to go ends on
    // two. After that, only the very last gift can be forced, at exactly two wins or while no
    // equipment has been won.
    if (winCount <= 1) return lefGiftCount <= 1;
    return lefGiftCount <= 0 && (winCount == 2 || !PrizeDataManager::GetEquipPrize());
}

bool GameDrawPrize::IsWinEquip() const {
    // Without equipment so far, the last gift must bring some, and so must any win after the
    // fourth. IsWinAtLast makes that last gift a win in the same situation, so the two rules work
    // as a pair.
    return !PrizeDataManager::GetEquipPrize() && (lefGiftCount <= 0 || winCount >= 4);
}

PrizeInfo GameDrawPrize::ChoosePrize() const {
    // The first prize ever won skips the odds and is a special item.
    if (IsFirstWinPrize()) return FirstDraw();
    return IsWinEquip() ? MustEquipDraw() : RandomPrizeDraw();
}

}  // namespace game
