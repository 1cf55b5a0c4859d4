/*
 * Holds the steps that the special targets share, from finding the level's layout and placing rows
 * to sizing a target and clearing it away when hit. A target is bound and sized by Place before it
 * can score. On a contact, IsLiveArrow decides whether it counts and ShowHit then removes the
 * target.
 */
#include "shooting/targets/SpecialTargets.h"

#include <array>

#include "foundation/GameDataManager.h"
#include "foundation/PublicFunction.h"
#include "foundation/ResourceManager.h"
#include "modes/prize/GameDrawPrize.h"
#include "shooting/ArrowObj.h"
#include "shooting/GameControl.h"
#include "shooting/SpecicalTargetsData.h"
#include "shooting/targets/ArrowContact.h"

namespace game {

const TargetSize& TargetSize::Of(int scoreType) {
    static constexpr std::array<TargetSize, kScoreTypeCount> kSizes{
        {{1, 3, 1, 0}, {2, 6, 0.75f, 6}, {3, 9, 0.5f, 12}}};
    const TargetSize* size = RowById(kSizes, scoreType);
    return size ? *size : kSizes.front();
}

const SpecicalTargetData& CurrentLayout(TargetType type) {
    const GameLevData* level = GameDataManager::GetGameLevData();
    const SpecicalTargetData* layout =
        level ? SpecicalTargetsData::GetSpecialData(type, level->specId) : nullptr;
    if (!layout) throw ContentError("The level names no layout for its special targets");
    return *layout;
}

Ref<Object> CreateRow(Object& group, std::string_view resName, float depth) {
    const Ref<Object> row = ResourceManager::CreateGameObj(resName, group);
    row->SetLocalPosition({0, 0, depth});
    return row;
}

COMPONENT(SlotTarget, Component) {}

const TargetSize& SlotTarget::Place(Ref<GameControl> gamecontrol, int pos, int sctype) {
    const TargetSize& size = TargetSize::Of(sctype);
    gameControl = gamecontrol;
    posInGroup = pos;
    // Taken from the row found, not from the argument: an unknown type 7 is stored as 1 and scores
    // 3.
    scoreType = size.scoreType;
    score = size.score;
    object().Parent()->SetLocalScale(size.scale);
    return size;
}

void SetPrize(GameControl& control, int count) {
    if (GameDataManager::gameMode == GameMode::drawPrize) control.gameDrawPrize->Init(count, control);
}

bool IsLiveArrow(const Contact& contact) {
    const Ref<ArrowObj> arrow = ArrowOf(contact);
    return arrow && !arrow->isJudged;
}

void ShowHit(GameControl& control, Object& target, std::string_view effectName) {
    const Ref<Object> effect = target.Find(effectName);
    // The effect must leave the target first, or it would be hidden and destroyed along with it.
    effect->SetParent(nullptr, Keep::world);
    // Effects are measured in metres, whatever the units of the group.
    effect->SetLocalScale(1);
    // The routine runs on the game control, because the target is hidden on the next line and soon
    // destroyed.
    control.Run(control.ShowParticle(effect));
    target.Hide();
    target.Destroy(1);
}

}  // namespace game
