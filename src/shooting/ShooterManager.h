#pragma once

#include "economy/equipment/EquipData.h"
#include "foundation/Game.h"

namespace game {

class GameControl;
class GameUiBaseManager;

/// One archer, the player or a rival: wears the equipment, draws the bow and nocks each new arrow. Its object
/// is the eye, and its forward axis runs through the sight.
class ShooterManager : public Component {
public:
    Ref<Object> rightArm;
    Ref<Object> rightElbow;

    Ref<GameControl> gameControl;
    Ref<GameUiBaseManager> gameUiManager;
    bool isSelf = true;
    EquipData arrowData, bowData, sightData;
    /// `arrow` is the nocked one or, until the next is nocked, the last one shot.
    Ref<Object> arrow, bow, sight;
    bool isArrowNew = false;  ///< It is still on the string.
    bool isDrawing = false;
    float curDrawtime = 0;
    float timeDrawArrow = 0.5f;

    void Init(int playerIndex, bool isSelfOrOther);
    Ref<Object> GetCurArrow() const { return arrow; }
    Ref<Object> Arms() const { return object().Find("wolfarms_skin_new"); }
    void NewRoundPrepare(int shooterIdx);

    /// One frame of the player's draw, which follows the touch; a full draw sets `aiming`.
    void DrawArrow();
    /// One frame of a rival's; a full draw sets `otherAim`.
    void OtherDrawArrow();
    void ResetBowString();
    void ResetElbow();

    // Where the aim starts
    void ResetShootRotation();
    void ResetMoveShootRotation();
    void ResetMoveShootRotationExceting();

    // The sparks at the arrow's head, and its trail
    void ShowArrowEffect();
    /// The trail alone.
    void ShowOtherArrowEffect();
    Routine ShowArrowEffectDelay(float delay);
    void HideArrowEffectDlay() { HideArrowEffect(arrow); }
    void HideArrowEffect(Ref<Object> curarrow);

    /// A random position in the type's list of items, higher for better rivals and arenas.
    static int GetAiEquipIndex(EquipType type);

private:
    void ReadConfData();
    void InitEquips(int shooterIdx);
    const EquipData& ChooseEquip(EquipType type) const;
    const EquipData& GetGearData(EquipType type) const;
    static const EquipData& GeneralAiEquipData(EquipType type);
    void CreateNewBow();
    void CreateNewSight(Vec3 position);
    void CreateNewArrow(int shooterIdx);
    void ChangeGlave();
    void AdjustShooterChildOffset();
    /// Draws on for a frame; true once the draw is full.
    bool Pull();
    void Pose();
    void AimBesideCentre(Vec2 offset);

    float drawDistance = 0.5f;
    Vec3 bowOffset{0};
    Vec3 offsetForSight{0};
    Vec3 initRotation{0};
    Template arrowModel, bowModel, sightModel;
    Ref<Object> bowString;

    // The pose at rest
    Vec3 initArrowPos{0};
    Vec3 initArrowEuler{0};
    Vec3 initBowstringPos{0};
    Vec3 initRightArmPos{0};
    Vec3 inityRightElbowArmEuler{0};
};

}  // namespace game
