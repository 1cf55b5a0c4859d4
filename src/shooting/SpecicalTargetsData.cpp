/*
 * Loads the layouts of balloon, gift and bottle groups into static lists and finds them there by
 * id. Two constant tables pair each gift and bottle colour with the template to create it from and
 * with its picture. `InitData` has to run before a layout can be found, while the colour tables
 * need no loading. Callers get pointers into the lists, and null or an empty string where nothing
 * matches.
 */
#include "shooting/SpecicalTargetsData.h"

#include "foundation/JsonUtil.h"
#include "foundation/PublicFunction.h"
#include "foundation/ResourceManager.h"

namespace game {
namespace {

struct Look {
    const char* templateName;
    const char* picture;
};
/// By colour - 1.
using Looks = std::array<Look, 3>;

// Rows follow the numbering of `GiftTargetType`, so purple, 2, takes the second row; reordering
// either one alone would mix up the colours.
constexpr Looks kGifts{{{"target/blueGiftbox", "public/lp_003"},
                        {"target/purpleGiftBox", "public/lp_002"},
                        {"target/redGiftBox", "public/lp_001"}}};
constexpr Looks kBottles{{{"target/bottle_red", "public/pz02"},
                          {"target/bottle_green", "public/pz01"},
                          {"target/bottle_blue", "public/pz03"}}};

Ref<Object> Create(const Looks& looks, auto color, Ref<Object> parent) {
    // A number without a row, such as 0, leaves `look` null, and then nothing is created.
    const Look* look = RowById(looks, static_cast<int>(color));
    return look ? ResourceManager::CreateGameObj(look->templateName, parent) : nullptr;
}

std::string PictureOf(const Looks& looks, auto color) {
    const Look* look = RowById(looks, static_cast<int>(color));
    return look ? look->picture : "";
}

}  // namespace

void SpecicalTargetsData::InitData() {
    // Loading again replaces the lists, so pointers from the getters must not be kept across a
    // call.
    ballonDatas = JsonUtil::ParseSpecicalTargetDatas(TargetType::baloon);
    giftTargetDatas = JsonUtil::ParseSpecicalTargetDatas(TargetType::gift);
    bottleTargetDatas = JsonUtil::ParseSpecicalTargetDatas(TargetType::bottlePlat);
}

const SpecicalTargetData* SpecicalTargetsData::GetBallonData(int id) {
    return RowById(ballonDatas, id);
}

const SpecicalTargetData* SpecicalTargetsData::GetGiftTargetData(int id) {
    return RowById(giftTargetDatas, id);
}

const SpecicalTargetData* SpecicalTargetsData::GetBottleTargetData(int id) {
    return RowById(bottleTargetDatas, id);
}

const SpecicalTargetData* SpecicalTargetsData::GetSpecialData(TargetType targetType, int id) {
    switch (targetType) {
        case TargetType::baloon: return GetBallonData(id);
        case TargetType::gift: return GetGiftTargetData(id);
        case TargetType::bottlePlat:
        // Both bottle types look up the same list.
        case TargetType::bottleMXN: return GetBottleTargetData(id);
        default: return nullptr;
    }
}

std::string SpecicalTargetsData::GetRowTemplate(TargetType targetType, int childArray) {
    // For balloons and bottles the number completes the name, 2 giving "target/bottleRow2"; gifts
    // ignore it.
    switch (targetType) {
        case TargetType::baloon: return fmt::format("target/ballonrow{}", childArray);
        case TargetType::gift: return "target/giftRow";
        default: return fmt::format("target/bottleRow{}", childArray);
    }
}

Ref<Object> SpecicalTargetsData::CreateNewGift(GiftTargetType type, Ref<Object> parent) {
    return Create(kGifts, type, parent);
}

Ref<Object> SpecicalTargetsData::CreateNewBottle(BottleTargetType type, Ref<Object> parent) {
    return Create(kBottles, type, parent);
}

std::string SpecicalTargetsData::GetGiftName(GiftTargetType type) {
    return PictureOf(kGifts, type);
}

std::string SpecicalTargetsData::GetBottleName(BottleTargetType type) {
    return PictureOf(kBottles, type);
}

}  // namespace game
