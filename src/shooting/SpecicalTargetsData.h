#pragma once

#include <string>
#include <vector>

#include "foundation/Game.h"
#include "shooting/GameLevData.h"
#include "shooting/SpecicalTargetData.h"

namespace game {

/// The layouts of the special targets, and the templates and pictures of their colours. An unknown id, type
/// or colour gives nothing.
class SpecicalTargetsData {
public:
    static inline std::vector<SpecicalTargetData> ballonDatas;
    static inline std::vector<SpecicalTargetData> giftTargetDatas;
    static inline std::vector<SpecicalTargetData> bottleTargetDatas;

    static void InitData();

    static const SpecicalTargetData* GetBallonData(int id);
    static const SpecicalTargetData* GetGiftTargetData(int id);
    static const SpecicalTargetData* GetBottleTargetData(int id);
    static const SpecicalTargetData* GetSpecialData(TargetType targetType, int id);

    /// The template of one row of a group; a layout's `childArray` picks that of balloons and bottles.
    static std::string GetRowTemplate(TargetType targetType, int childArray);
    static Ref<Object> CreateNewGift(GiftTargetType type, Ref<Object> parent = {});
    static Ref<Object> CreateNewBottle(BottleTargetType type, Ref<Object> parent = {});
    /// The sprite that the HUD's indicator shows.
    static std::string GetGiftName(GiftTargetType type);
    static std::string GetBottleName(BottleTargetType type);
};

}  // namespace game
