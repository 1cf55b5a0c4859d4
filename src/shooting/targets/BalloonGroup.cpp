/*
 * Builds rows of balloons from the current layout and scores the arrows that burst them. OnStart
 * puts a balloon on each anchor of a row's "ChildArray" and hands it the control that Init found,
 * so Init must come first. After that each balloon deals with its own contacts.
 */
#include "shooting/targets/BalloonGroup.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "shooting/GameControl.h"
#include "shooting/SpecicalTargetsData.h"
#include "shooting/targets/SpecialTargets.h"

namespace game {

COMPONENT(BalloonGroup, BridleManager) {}

void BalloonGroup::Init() {
    BridleManager::Init();
    // The base has just set the frame to the parent. Here the group itself is moved, so this must
    // follow the base's Init.
    bridleFrame = object();
}

void BalloonGroup::OnStart() {
    constexpr float kRowGap = 20;
    const SpecicalTargetData& layout = CurrentLayout(TargetType::baloon);
    const std::string rowName = SpecicalTargetsData::GetRowTemplate(TargetType::baloon, layout.childArray);
    for (int i = 0; i < layout.rowCount; ++i) {
        const Ref<Object> row = CreateRow(object(), rowName, kRowGap * static_cast<float>(i));
        for (const Ref<Object>& anchor : row->Find("ChildArray")->Children()) {
            ResourceManager::CreateGameObj("target/qiqiu", anchor)->Get<BalloonTargets>()->Init(gameControl);
        }
    }
}

COMPONENT(BalloonTargets, Component) {
    FIELDS(colors);
}

void BalloonTargets::Init(Ref<GameControl> gamecontrol) {
    gameControl = gamecontrol;
    // Each row starts on another colour, so that a burst shows a different balloon behind it.
    const Ref<Object> anchor = object().Parent();
    // The anchor's index in its row plus the row's own index: anchor 2 of row 1 has place 3, which
    // with three colours wraps round to the first. `colors` must not be empty, as its size is the
    // divisor.
    const size_t place = anchor->SiblingIndex() + anchor->Parent()->Parent()->SiblingIndex();
    object().Find<MeshRenderer>("skin")->color = colors.at(place % colors.size());
}

void BalloonTargets::OnContact(const Contact& contact) {
    if (!IsLiveArrow(contact)) return;
    MusicManager::PlaySoundWithEvent(SoundEvent::hitBalloon);
    ShowHit(*gameControl, object(), "bomb");
    gameControl->HitBallonTargetProc(1);
}

}  // namespace game
