#pragma once

#include "economy/equipment/EquipData.h"
#include "engine/render/Camera.h"
#include "foundation/Game.h"

namespace game {

enum class EquipShowStatus { appear = 1, loopback, loopgo, over };

/// Presents an item's model to a camera (ui/equip/Showcase): an entrance, then turning and settling by turns.
class EquipComeShow : public Component {
public:
    Ref<Camera> showCamera;

    void StartShow(const EquipData& item);
    void OnUpdate() override;

private:
    static constexpr float loopGoTime = 5;
    static constexpr float loopBackTime = 0.8f;

    void StageBow();
    void StageArrow();
    void StageGlove();
    void StageSight();

    float PhaseLength() const;
    /// `progress` runs from 0 to 1 over the phase.
    void Appear(float progress);
    void LoopGo(float progress);
    void LoopBack(float progress);
    /// This frame's share of a turn that takes the whole phase.
    void TurnOverPhase(Vec3 worldAxis, float degrees);
    void NextPhase();

    const EquipData* equipData = nullptr;
    EquipShowStatus status = EquipShowStatus::over;
    Ref<Object> erulerObj;     ///< The stage of the item's type.
    Ref<Object> equip;         ///< The model.
    Ref<Object> transformObj;  ///< What the phases move: the model, or its carrier.
    float appearTime = 2;
    float lastTime = 0;  ///< Spent in this phase.
};

}  // namespace game
