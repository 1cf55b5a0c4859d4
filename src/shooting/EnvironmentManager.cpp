/*
 * Rolls a wind within the range the game mode allows, animates it on the badge and turns it into a
 * shift of the arrow in the x-y plane. `ResetWindParam` sets the range, so it has to run before a
 * roll. A roll leaves force, direction and angle in fields that both the badge and `OffsetOver`
 * read afterwards. A calm roll starts no badge animation.
 */
#include "shooting/EnvironmentManager.h"

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/PublicFunction.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/rush/RushDataManager.h"

namespace game {
namespace {

constexpr float kAngleStep = 5;
constexpr float kBadgeEntryScale = 1.8f;
/// How far upwind the direction arrow starts.
constexpr float kArrowSlide = 30;

float PropertyOf(EquipType slot, PropType property) {
    return EquipDataManager::GetEquipPropData(EquipDataManager::GetCurEquipData(slot), property);
}

}  // namespace

COMPONENT(EnvironmentManager, Component) {
    FIELDS(txtWindForce, imgWindForce, imgBtmWind, OffsetWindBegin, OffsetWindEnd);
}

void EnvironmentManager::ResetWindParam(int count) {
    // Generic because the modes keep their ranges in records of different types, which share only
    // these two field names.
    const auto takeRange = [this](const auto& record) {
        minWind = record.minWind;
        maxWind = record.maxWind;
    };
    // Each count covers the next whole unit of force.
    const auto riseAbove = [this, count](float floor) {
        // With a floor of 1, count 1 gives 1.1 to 2.0 and count 2 gives 2.1 to 3.0, so successive
        // ranges do not overlap.
        maxWind = floor + static_cast<float>(count);
        minWind = maxWind - 0.9f;
    };

    switch (GameDataManager::gameMode) {
        case GameMode::classicsolo:
            takeRange(*ClassicDataManager::GetCurRoundClassicData());
            return imgBtmWind->object().Hide();
        case GameMode::rush:
            takeRange(*RushDataManager::GetCurRushData());
            // The record's range is taken afresh just before, so the rise starts from the level's
            // own maximum and does not build up over calls. A maximum of 2 with count 1 gives 2.1
            // to 3.0.
            if (RushDataManager::curLevel < 2 && count > 0) riseAbove(maxWind);
            return imgBtmWind->object().Hide();
        case GameMode::course:
            minWind = maxWind = 0;
            if (count != 0) riseAbove(1);
            return;
        default: return takeRange(*GameDataManager::GetGameLevData());
    }
}

void EnvironmentManager::resetWindForce(bool isNoWind) {
    if (isNoWind) {
        // The angle and the badge stay as they were; a zero force alone makes the offset zero.
        windForce = 0;
        windDirection = WindDirection::right;
    } else if (RollWind()) {
        ShowWindFore();
    }
}

void EnvironmentManager::resetWindForceWithCourse() {
    if (RollWind()) ShowWindForeCourse();
}

void EnvironmentManager::SetNoWind() {
    windForce = 0;
    txtWindForce->text = ToText(windForce);
}

bool EnvironmentManager::RollWind() {
    // Rounds down to tenths, so 1.87 becomes 1.8 and anything from 0 to below 0.1 becomes a calm.
    // A calm keeps the previous angle.
    windForce = std::floor(Random::Float(minWind, maxWind) * 10) / 10;
    windDirection = WindDirection::right;
    if (windForce != 0) GeneralWindAngle();
    return windForce != 0;
}

void EnvironmentManager::GeneralWindAngle() {
    windDirection = Random::Range(0, 2) == 0 ? WindDirection::right : WindDirection::left;
    const int steps = static_cast<int>(GameConfig::maxWindEulerAngle / kAngleStep);
    const float tilt = kAngleStep * static_cast<float>(Random::Between(-steps, steps));
    // The angle points where the wind blows. A tilt of 10 stays 10 for a wind to the right and
    // becomes 190 for one to the left, which makes the cosine in `OffsetOver` negative.
    windEulerAngle = {0, 0, windDirection == WindDirection::right ? tilt : tilt + 180};
}

Vec3 EnvironmentManager::OffsetOver(float distance) const {
    // A weak bow lets the wind carry its arrow farther, more so the weaker it is. At -1 and below the share
    // would divide by nothing or turn round, so such a bow counts as having no strength, as it does for the
    // arrow's speed.
    const float bow = PropertyOf(EquipType::bow, PropType::strength);
    const float strength = bow > -1 ? bow : 0;
    // Distance 30 with strength 0.5 gives 3 / 1.5 = 2. The lower bound of 1 keeps a short distance
    // or a strong bow from weakening the wind below its plain force.
    const float exposure = std::max(0.1f * distance / (strength + 1), 1.0f);
    const float size = exposure * PropertyOf(EquipType::arrow, PropType::windResistance) * windForce *
                       GameConfig::windCoefficient;
    const float angle = PublicFunction::GetArcValue(windEulerAngle.z);
    return Vec3(std::cos(angle), std::sin(angle), 0) * size;
}

Vec3 EnvironmentManager::AddWindOffset(Ref<Object> obj, float distance) {
    if (!obj) return Vec3(0);
    const Vec3 offset = OffsetOver(distance);
    windOffset = glm::length(offset);
    return offset;
}

// ---- The badge

void EnvironmentManager::ShowWindFore() {
    txtWindForce->text = ToText(windForce);
    imgWindForce->object().SetLocalEuler(windEulerAngle);
    Run(PlayForce());
}

void EnvironmentManager::ShowWindForeCourse() {
    txtWindForce->text = ToText(windForce);
    // Only left or right is shown here, by a half turn about y. The tilt remains in
    // `windEulerAngle` and still counts in the offset.
    imgWindForce->object().SetLocalEuler({0, windDirection == WindDirection::left ? 180 : 0, 0});
    Run(PlayForceCourseStep1());
}

Routine EnvironmentManager::PlayForce() {
    co_await PlayForceCourseStep1();
    // Step 1 returns as soon as the pointer's 0.3 s slide has begun, so this wait includes that
    // slide.
    co_await Seconds{0.8f};
    PlayForceCourseStep2();
}

Routine EnvironmentManager::PlayForceCourseStep1() {
    const Ref<Object> badge = imgBtmWind->object();
    const Ref<Object> pointer = imgWindForce->object();
    badge->Show();
    badge->SetLocalPosition(OffsetWindBegin->LocalPosition());
    badge->SetLocalScale({kBadgeEntryScale, kBadgeEntryScale, 1});
    pointer->Hide();
    // Starts on the side the wind comes from: a wind to the right slides in from -30 to 0.
    pointer->SetLocalX(windDirection == WindDirection::left ? kArrowSlide : -kArrowSlide);
    Tween::Scale(badge, 1, 0.3f).With(Ease::linear);
    co_await Seconds{0.2f};

    pointer->Show();
    Tween::LocalMoveX(pointer, 0, 0.3f).With(Ease::linear);
}

void EnvironmentManager::PlayForceCourseStep2() {
    Tween::LocalMove(imgBtmWind->object(), OffsetWindEnd->LocalPosition(), 0.2f).With(Ease::linear);
}

}  // namespace game
