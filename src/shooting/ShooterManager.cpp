/*
 * Equips one shooter and animates the draw of the bow. `Init` chooses and builds the equipment and
 * records the rest positions; each frame of a draw then runs through `Pull` and `Pose`, which
 * place arrow, string and arm relative to those positions. A completed draw moves the controller
 * on to aiming. The player and the rival share this code and differ in how equipment is chosen and
 * what drives the draw. `NewRoundPrepare` supplies the next arrow, so it needs the models that
 * `Init` has loaded.
 */
#include "shooting/ShooterManager.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "foundation/ResourceManager.h"
#include "hud/GameUiBaseManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/classic/ClassicDentargMatch.h"
#include "modes/rush/RushDataManager.h"
#include "modes/rush/RushDentargMatch.h"
#include "shooting/ArrowObj.h"
#include "shooting/GameControl.h"
#include "shooting/targets/BridleManager.h"

namespace game {
namespace {

constexpr std::string_view kHeadEffect = "erraweffect";
constexpr std::string_view kTailEffect = "taileffect";
/// Degrees by which a full draw rolls the arrow and lifts the elbow.
constexpr float kDrawTwist = 9;
constexpr float kResetTurnSpeed = 2000;

bool IsClassic() {
    return GameDataManager::gameMode == GameMode::classicsolo;
}

/// A rematch: the rival keeps his equipment.
bool IsSameRival() {
    return IsClassic() && ClassicDentargMatch::GetInstance().isSameOppent;
}

int RivalLevel() {
    return IsClassic() ? ClassicDentargMatch::GetInstance().GetAiLev()
                       : RushDentargMatch::GetInstance().GetAiLev();
}

// A missing parent or child is ignored, so equipment without an effect needs no special case.
void SetChildActive(Ref<Object> parent, std::string_view name, bool isActive) {
    if (const Ref<Object> child = parent ? parent->Find(name) : nullptr) child->SetActive(isActive);
}

}  // namespace

COMPONENT(ShooterManager, Component) {
    FIELDS(rightArm, rightElbow);
}

void ShooterManager::Init(int playerIndex, bool isSelfOrOther) {
    ReadConfData();
    gameControl = object().Parent()->Get<GameControl>();
    isSelf = isSelfOrOther;
    gameUiManager = gameControl->GetGameUi();
    // Has to precede the lines below, which read the positions of the bow and the sight that it
    // creates.
    InitEquips(playerIndex);

    const Vec3 behindSight = bow->LocalPosition() + sight->LocalPosition() + GameConfig::distBtwSghtAndCame;
    object()
        .Find("AimOffsetObj")
        ->SetLocalPosition(playerIndex == 0 ? behindSight : GameConfig::ClassicViewOtherOffset);
}

void ShooterManager::ReadConfData() {
    drawDistance = GameConfig::drawDistance;
    const EquipData& gear = EquipDataManager::GetCurEquipData(EquipType::gear);
    // Proficiency is the share of the time that is saved: 0.25 leaves three quarters of the
    // configured time, and 1 leaves 0, a case that `Pose` has to handle.
    timeDrawArrow =
        (1 - EquipDataManager::GetEquipPropData(gear, PropType::drawProficiency)) * GameConfig::timeDrawArrow;
}

// ---- Equipment

void ShooterManager::InitEquips(int shooterIdx) {
    bowOffset = GameConfig::bowOffset;
    bowData = ChooseEquip(EquipType::bow);
    arrowData = ChooseEquip(EquipType::arrow);
    sightData = ChooseEquip(EquipType::sight);
    bowModel = ResourceManager::LoadEquipPrep(bowData.fileName.at(0));
    arrowModel = ResourceManager::LoadEquipPrep(arrowData.fileName.at(0));
    sightModel = ResourceManager::LoadEquipPrep(sightData.fileName.at(0));

    // The bow comes before the arrow and the final shift because it yields `offsetForSight`.
    // `AdjustShooterChildOffset` follows once the bow and the arrow exist, so that both are moved.
    CreateNewBow();
    initRightArmPos = bowData.armOffset;
    rightArm->SetLocalPosition(initRightArmPos);
    inityRightElbowArmEuler = rightElbow->LocalEuler();
    initArrowPos = bowData.arrowOffset + bowOffset;
    CreateNewArrow(shooterIdx);
    ChangeGlave();
    AdjustShooterChildOffset();
    ResetShootRotation();
}

// A rival's choice is stored and then read back. In a rematch the draw is skipped, so the stored
// choice of the last match is returned.
const EquipData& ShooterManager::ChooseEquip(EquipType type) const {
    if (isSelf) return EquipDataManager::GetCurEquipData(type);
    if (!IsSameRival()) EquipDataManager::SetOpponentEquipId(type, GeneralAiEquipData(type).id);
    return EquipDataManager::GetOpponentEquipData(type);
}

// Unlike `ChooseEquip`, this draws evenly from the whole group, whatever the rival's level.
const EquipData& ShooterManager::GetGearData(EquipType type) const {
    if (isSelf) return EquipDataManager::GetCurEquipData(type);
    if (!IsSameRival()) {
        const std::vector<int>& ids = EquipDataManager::GetEquipsByGrpType(type);
        EquipDataManager::SetOpponentEquipId(type, ids.at(Random::Range(0, static_cast<int>(ids.size()))));
    }
    return EquipDataManager::GetOpponentEquipData(type);
}

const EquipData& ShooterManager::GeneralAiEquipData(EquipType type) {
    return EquipDataManager::GetEquipData(
        EquipDataManager::GetEquipsByGrpType(type).at(GetAiEquipIndex(type)));
}

// Picks a slice of the group by the rival's level and the arena, then draws within it; the upper
// bound is excluded. With ten items, a rival below 4 gets index 0 to 2 in arenas 1 and 2 and 3 to
// 4 further up; one from 4 to 8 gets 0 to 5 or 3 to 7; a stronger one gets 3 to 9 or 5 to 9.
int ShooterManager::GetAiEquipIndex(EquipType type) {
    const int n = static_cast<int>(EquipDataManager::GetEquipsByGrpType(type).size());
    const bool isLowArena = (IsClassic() ? ClassicDataManager::curLevel : RushDataManager::curLevel) < 3;
    const int rival = RivalLevel();
    if (rival < 4) return isLowArena ? Random::Range(0, n / 3) : Random::Range(n / 3, n / 2);
    if (rival < 9) return isLowArena ? Random::Range(0, 3 * n / 5) : Random::Range(n / 3, 4 * n / 5);
    return Random::Range(isLowArena ? n / 3 : n / 2, n);
}

void ShooterManager::CreateNewBow() {
    bow = bowModel.Instantiate(object());
    bow->SetLocalPosition(bowOffset);
    bowString = bow->Find("bowstring");
    initBowstringPos = bowString->LocalPosition();

    const Ref<Object> mount = bow->Find("sight");
    // The shift that brings the sight onto the shooter's own axis, leaving depth alone. A mount at
    // (0, 0.3, 0) on a bow at (0, -0.2, 0.5) sits 0.1 too high, so the shift is (0, -0.1, 0).
    offsetForSight = Vec3(-Vec2(mount->LocalPosition() + bowOffset), 0);
    // The built-in mount only marks the place; the chosen sight is created there instead.
    mount->Hide();
    CreateNewSight(mount->LocalPosition());
}

void ShooterManager::CreateNewSight(Vec3 position) {
    sight = sightModel.Instantiate(bow);
    sight->SetLocalPosition(position);
}

// Makes `arrow` refer to a fresh arrow at the rest position. The previous one is not destroyed
// here, so an arrow that has been shot can stay where it is.
void ShooterManager::CreateNewArrow(int shooterIdx) {
    arrow = arrowModel.Instantiate(object());
    arrow->SetLocalPosition(initArrowPos);
    arrow->Get<ArrowObj>()->SetShooter(shooterIdx);
    HideArrowEffect(arrow);
    // As a child of the arrow, this point travels with it.
    Object::Create("followObj", arrow)->SetLocalPosition(GameConfig::offsetCameraForStartShoot);
    // `DrawArrow` ignores the touch while this is false.
    isArrowNew = true;
}

void ShooterManager::ChangeGlave() {
    ResourceManager::DressGlove(*Arms(), GetGearData(EquipType::gear).fileName);
}

void ShooterManager::AdjustShooterChildOffset() {
    // The rest position moves along with the children; otherwise the first `Pose` would put the
    // arrow back where it was before the shift.
    initArrowPos += offsetForSight;
    for (const Ref<Object>& child : object().Children()) {
        child->SetLocalPosition(child->LocalPosition() + offsetForSight);
    }
}

// ---- The draw

void ShooterManager::NewRoundPrepare(int shooterIdx) {
    CreateNewArrow(shooterIdx);
    rightArm->SetLocalPosition(initRightArmPos);
}

// Draws while the touch is held and relaxes at twice the speed when it is let go: 0.4 seconds of
// pull are gone after 0.2. Touching again before that resumes from what is left.
void ShooterManager::DrawArrow() {
    if (!isArrowNew) return;
    if (!Input::MouseHeld()) {
        // The exchange makes the sound stop once, on the first frame after the release.
        if (std::exchange(isDrawing, false)) MusicManager::StopSound();
        curDrawtime = std::max(0.0f, curDrawtime - 2 * Clock::FrameTime());
        return Pose();
    }
    if (!Pull()) return;

    isDrawing = false;
    gameControl->setShootStatus(ShootStatus::aiming);
    if (GameDataManager::GetGameLevData()) gameUiManager->btnPauseGame->object().Hide();
}

// The rival's draw needs no touch and never relaxes; it runs on with each call until it is
// complete.
void ShooterManager::OtherDrawArrow() {
    if (Pull()) gameControl->setShootStatus(ShootStatus::otherAim);
}

// Advances the draw by one frame and returns true on the frame that completes it. The sound starts
// only on the first frame of a pull.
bool ShooterManager::Pull() {
    if (!std::exchange(isDrawing, true)) MusicManager::PlaySound("sound/BowDraw");
    curDrawtime += Clock::FrameTime();
    Pose();
    if (curDrawtime < timeDrawArrow) return false;
    // Cleared after `Pose`, so the bow stays visibly drawn while the next draw already starts from
    // zero.
    curDrawtime = 0;
    return true;
}

void ShooterManager::Pose() {
    // A glove of full proficiency draws at once.
    const float drawn = timeDrawArrow > 0 ? curDrawtime / timeDrawArrow : 1;
    // Every part is set from its rest value and not from its current one, so repeated calls do not
    // drift. Half way through, the arrow, string and arm are back by half of `drawDistance`, and
    // the arrow has rolled 4.5 degrees.
    const Vec3 pull = kForward * drawn * drawDistance;
    arrow->SetLocalPosition(initArrowPos - pull);
    arrow->SetLocalEuler(initArrowEuler + Vec3(0, 0, kDrawTwist * drawn));
    bowString->SetLocalPosition(initBowstringPos - pull);
    rightArm->SetLocalPosition(initRightArmPos - pull);
    rightElbow->SetLocalEuler(inityRightElbowArmEuler + Vec3(kDrawTwist * drawn, 0, 0));
}

void ShooterManager::ResetBowString() {
    bowString->SetLocalPosition(initBowstringPos);
}

void ShooterManager::ResetElbow() {
    rightElbow->SetLocalEuler(inityRightElbowArmEuler);
}

// ---- Where the aim starts: never on the centre, so that every shot has to be steered

void ShooterManager::ResetShootRotation() {
    const Vec2 point = Random::InUnitCircle() * 2.0f;
    // The first angle falls between -2 and 2 degrees, the second between -1 and -3. A point of (1,
    // -1) gives (1, -2), so the second angle is always at least one degree off.
    initRotation = {point.x, -1 - std::abs(point.y), 0};
    object().SetEulerAngles(initRotation);
}

void ShooterManager::ResetMoveShootRotation() {
    const Vec2 point = Random::InUnitCircle() * 0.5f;
    // Pushing the point out by 0.75 keeps it 0.75 to 1.25 from the centre. Then the height is
    // halved and made positive: (0.3, -0.4) becomes (0.75, -1) and ends as (0.75, 0.5), beside or
    // above the centre.
    const Vec2 pushedOut = point + Normalized(point) * 0.75f;
    AimBesideCentre({pushedOut.x, 0.5f * std::abs(pushedOut.y)});
}

void ShooterManager::ResetMoveShootRotationExceting() {
    // A much closer start, within 0.2 of the centre and on any side of it.
    AimBesideCentre(Random::InUnitCircle() * 0.2f);
}

void ShooterManager::AimBesideCentre(Vec2 offset) {
    // The centre is read at the time of the call, so a target that moves on afterwards is not
    // followed.
    const Vec3 point = gameControl->bridleManager->GetBridleCenterPos() + Vec3(offset, 0);
    gameControl->LookatPoint(object(), point, kResetTurnSpeed);
}

// ---- Effects

void ShooterManager::ShowArrowEffect() {
    SetChildActive(arrow, kHeadEffect, true);
    SetChildActive(arrow, kTailEffect, true);
}

// Leaves the head effect as it is and lights only the tail.
void ShooterManager::ShowOtherArrowEffect() {
    SetChildActive(arrow, kTailEffect, true);
}

Routine ShooterManager::ShowArrowEffectDelay(float delay) {
    co_await Seconds{delay};
    // Acts on whatever `arrow` refers to after the wait, which may be a newer one than at the
    // call.
    ShowArrowEffect();
}

// Takes the arrow as a parameter, so it also works for one that `arrow` no longer refers to.
void ShooterManager::HideArrowEffect(Ref<Object> curarrow) {
    SetChildActive(curarrow, kHeadEffect, false);
    SetChildActive(curarrow, kTailEffect, false);
}

}  // namespace game
