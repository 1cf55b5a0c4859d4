/*
 * Turns awards, props, properties, currencies and countries into sprite paths, and puts the
 * sprites on images. Names are relative until GetUiSpritePath sets the sprite root before them.
 * Head pictures are kept in two slots on GameSDKManager: a filled slot is used at once, while an
 * empty one leads to a fetch that fills the slot and then the image. The component passed along
 * with a url runs that fetch.
 */
#include "economy/equipment/EquipDataManager.h"
#include "foundation/ResourceManager.h"
#include "platform/GameSDKManager.h"
#include "screens/CountryManager.h"
#include "screens/UIBaseManager.h"
#include "screens/WebPicture.h"

namespace game {
namespace {

// Returned by reference, because a finished fetch writes through it. Any index but selfHead means
// the opponent's slot, and s_instance must already be set.
Sprite& HeadSlot(TextrueIndex index) {
    GameSDKManager& bridge = *GameSDKManager::s_instance;
    return index == TextrueIndex::selfHead ? bridge.headTexture : bridge.OpponentTexture;
}

std::string_view PropSpriteName(GamePropType type) {
    switch (type) {
        case GamePropType::roomin: return "public/daoju_1";
        case GamePropType::nowind: return "public/daoju_2";
        case GamePropType::timestop: return "public/daoju_4";
        // GamePropType::bullseye has no case of its own and gets this picture.
        default: return "public/daoju_3";
    }
}

// What id means depends on the type: an equipment id for equip, a GamePropType value for prop, and
// nothing for the others. Types without a case get the same picture as gold.
std::string PrizeSpriteName(AwardType type, int id) {
    switch (type) {
        case AwardType::diamond: return "public/ne_qb_2";
        case AwardType::strength: return "public/ne_nl_1";
        case AwardType::equip: return "EquipShop/" + EquipDataManager::GetEquipData(id).itemPath;
        case AwardType::prop: return std::string(PropSpriteName(static_cast<GamePropType>(id)));
        default: return "public/ne_jb_4";
    }
}

std::string_view PropertySpriteName(PropType type) {
    switch (type) {
        case PropType::drawProficiency: return "public/jineng_1";
        case PropType::strength: return "public/jineng_2";
        case PropType::windResistance: return "public/jineng_3";
        case PropType::enthusiasm: return "public/jineng_4";
        case PropType::bounds: return "public/jineng_5";
        case PropType::skill: return "public/jineng_6";
        case PropType::zoomin: return "public/daoju_1";
        // An empty name means there is no picture, which SetPropEffectSprite tests for.
        default: return {};
    }
}

}  // namespace

std::string UIBaseManager::GetUiSpritePath(std::string_view uiName) {
    return ResourceManager::pathUiSprite + std::string(uiName);
}

// These pictures are not those of PrizeSpriteName: diamond and the default differ, and only
// strength is the same in both.
std::string UIBaseManager::GetAwardPath(AwardType type) {
    switch (type) {
        case AwardType::strength: return GetUiSpritePath("public/ne_nl_1");
        case AwardType::diamond: return GetUiSpritePath("public/ne_qb_1");
        default: return GetUiSpritePath("public/ne_jb_2");
    }
}

std::string UIBaseManager::GetPropPath(GamePropType type) {
    return GetUiSpritePath(PropSpriteName(type));
}

void UIBaseManager::SetAwardTypeSprite(AwardType type, Ref<Image> img) {
    // Without this test other types would get the default picture of GetAwardPath; instead they
    // keep the one they have.
    if (type == AwardType::gold || type == AwardType::diamond || type == AwardType::strength) {
        img->sprite = Sprite::Load(GetAwardPath(type));
    }
}

void UIBaseManager::SetCurrencyImage(Ref<Image> image, CurrencyType type) {
    // Any currency but diamond is shown as gold.
    SetAwardTypeSprite(type == CurrencyType::diamond ? AwardType::diamond : AwardType::gold, image);
}

void UIBaseManager::RefreshPrizeImage(Ref<Image> img, AwardType type, int id) {
    img->sprite = UiSprite(PrizeSpriteName(type, id));
}

void UIBaseManager::RefreshGamePropImage(GamePropType type, Ref<Image> img) {
    img->sprite = Sprite::Load(GetPropPath(type));
}

void UIBaseManager::SetPropEffectSprite(PropType type, Ref<Image> img) {
    if (const std::string_view name = PropertySpriteName(type); !name.empty()) img->sprite = UiSprite(name);
}

void UIBaseManager::RefreshCountrySprite(int countryIndex, Ref<Image> img) {
    img->sprite = UiSprite("country/" + CountryManager::GetCountryPath(countryIndex));
}

void UIBaseManager::RefreshHeadImage(Ref<Image> image, TextrueIndex textrueIndex) {
    // While the slot is empty the image keeps its present picture.
    if (const Sprite& head = HeadSlot(textrueIndex)) image->sprite = head;
}

// The url and whoDoit matter only when the slot is empty. Once it is filled, later calls use the
// kept picture and start no fetch.
void UIBaseManager::RefreshHeadImage(Ref<Image> image, TextrueIndex textrueIndex, std::string url,
                                     Ref<Component> whoDoit) {
    if (HeadSlot(textrueIndex)) {
        RefreshHeadImage(image, textrueIndex);
    } else {
        DownloadPicture(std::move(url), image, textrueIndex, whoDoit);
    }
}

void UIBaseManager::DownloadPicture(std::string url, Ref<Image> image, TextrueIndex textrueIndex,
                                    Ref<Component> whoDoit) {
    // The fetch runs on whoDoit, which must not be null.
    whoDoit->Run(UpdateImageWithTexture(std::move(url), image, textrueIndex));
}

Routine UIBaseManager::UpdateImageWithTexture(std::string url, Ref<Image> image, TextrueIndex textrueIndex) {
    return FetchPicture(std::move(url), [image, textrueIndex](Sprite picture) {
        // The slot is filled before the image is refreshed, because RefreshHeadImage reads from
        // the slot. It is filled even if the image is gone by then.
        HeadSlot(textrueIndex) = picture;
        if (image) RefreshHeadImage(image, textrueIndex);
    });
}

void UIBaseManager::DownloadTexture(std::string url, TextrueIndex textureIndex, Ref<Component> whoDoit) {
    whoDoit->Run(GetTexture(std::move(url), textureIndex));
}

Routine UIBaseManager::GetTexture(std::string url, TextrueIndex textureIndex) {
    // Without an image the fetch only fills the slot, ready for a later RefreshHeadImage.
    return UpdateImageWithTexture(std::move(url), nullptr, textureIndex);
}

}  // namespace game
