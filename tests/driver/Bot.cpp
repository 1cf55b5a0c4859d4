#include "driver/Bot.h"

#include "driver/Screen.h"
#include "engine/physics/Physics.h"
#include "foundation/GameConfig.h"
#include "foundation/GameDataManager.h"
#include "foundation/SceneOperator.h"
#include "hud/GameUiBaseManager.h"
#include "hud/RingsManager.h"
#include "modes/classic/ClassicDataManager.h"
#include "modes/course/CourseControl.h"
#include "modes/course/GameCourseManager.h"
#include "modes/mission/MissionDataManager.h"
#include "modes/rush/RushDataManager.h"
#include "shooting/ArrowCountManager.h"
#include "shooting/Ballistics.h"
#include "shooting/EnvironmentManager.h"
#include "shooting/GameControl.h"
#include "shooting/GameLevTargetManager.h"
#include "shooting/GameSenceInitor.h"
#include "shooting/ShooterManager.h"
#include "shooting/aim/AimControllers.h"
#include "shooting/aim/VirtualJoy.h"
#include "shooting/targets/ArrowContact.h"
#include "shooting/targets/BalloonGroup.h"
#include "shooting/targets/BottleTargetGroup.h"
#include "shooting/targets/ColorIndicators.h"
#include "shooting/targets/GiftTargetGroup.h"
#include "shooting/targets/SpecialMovement.h"
#include "shooting/targets/SpecialTargets.h"
#include "shooting/targets/TargetColliders.h"
#include "shooting/targets/TargetMovement.h"
#include "support/LoadedGame.h"

namespace test {

using namespace game;

namespace {

/// Where the thumb goes down, as a share of the screen: clear of every HUD's buttons.
const Vec2 kThumb{0.62f, 0.36f};
/// In metres. A moving target widens it as the seconds pass.
constexpr float kTolerance = 0.004f;
constexpr float kToleranceGrowth = 0.004f;
/// Short of the modes' limit on aiming.
constexpr float kPatience = 12;
/// The share of the aim's error that is taken out in each frame.
constexpr float kGain = 0.35f;
constexpr float kLongestWait = 120;
constexpr int kTopRing = 10;
/// What a special target gains in worth by counting towards a colour goal.
constexpr float kGoalBonus = 10;

bool IsOver() {
    return !CurrentGame() || CurrentGame()->HasEnded();
}

bool StatusIs(ShootStatus status) {
    return CurrentGame() && CurrentGame()->getShootStatus() == status;
}

Vec3 Eye() {
    return CurrentGame()->shooterManager->object().Position();
}

/// Where an arrow released now would cross the plane at that depth. It flies along the sight's line and
/// drifts with the wind, all of the drift being reached at the target's plane.
Vec2 Landing(float z) {
    const GameControl& game = *CurrentGame();
    const Vec3 forward = game.shooterManager->object().Forward();
    const Vec3 tip = game.shooterManager->arrow->Position();
    const Vec3 wind =
        game.environmentManager->OffsetOver(Ballistics::WindDistance(game.GetBridleDesignDistance()));
    const Vec3 shift = game.shooterManager->sight->Position() - tip + (game.isBullEye ? Vec3(0) : wind);
    const float share = (z - tip.z) / (game.bridle->Position().z - tip.z);
    return Vec2(tip + forward * (z - tip.z) / forward.z) + Vec2(shift) * share;
}

/// The yaw and the elevation of a point, in degrees.
Vec2 Bearing(Vec3 point) {
    const Vec3 ray = point - Eye();
    return glm::degrees(Vec2(std::atan2(ray.x, ray.z), std::atan2(ray.y, std::hypot(ray.x, ray.z))));
}

std::vector<Physics::Hit> LineOfFire(Vec3 point, float beyond) {
    constexpr float kClearance = 0.03f;
    const Vec3 ray = point - Eye();
    return Physics::CastCapsule(Eye(), Eye(), kClearance, Normalized(ray), glm::length(ray) + beyond);
}

bool IsBlocked(Vec3 point) {
    return std::ranges::any_of(LineOfFire(point, -0.1f), [](const Physics::Hit& hit) {
        return bool(hit.collider->object().Get<OtherColliderManager>());
    });
}

// ---- Choosing a special target

bool HasOpenGoal(GameTargetType type, std::optional<int> condition = {}) {
    for (int goal = 0; goal < GameLevTargetManager::GetTargetCount(); ++goal) {
        const GameTargetData& data = GameLevTargetManager::GetTargetConf(goal);
        if (data.type == type && data.condData == condition.value_or(data.condData) &&
            !GameLevTargetManager::IsPassTarget(goal, false)) {
            return true;
        }
    }
    return false;
}

/// What hitting that object would do for the player; 0 for anything but a special target.
float Worth(const Object& object) {
    constexpr float kWrongColor = 0.1f;
    const auto rate = [](TargetType type, GameTargetType goal, int color, int indicated, int score) {
        if (CurrentLayout(type).indicate != IndicateType::noIndicate && color != indicated)
            return kWrongColor;
        return static_cast<float>(score) + (HasOpenGoal(goal, color) ? kGoalBonus : 0);
    };
    if (const Ref<GiftTargets> gift = object.Get<GiftTargets>()) {
        return rate(TargetType::gift, GameTargetType::hitColorGift, static_cast<int>(gift->colorType),
                    gift->targetGroup->curIndicateType, gift->score);
    }
    if (const Ref<BottleTarget> bottle = object.Get<BottleTarget>()) {
        return rate(TargetType::bottlePlat, GameTargetType::hitColorBottle,
                    static_cast<int>(bottle->colorType),
                    CurrentGame()->GetGameUi()->bottleChange->curIndicateType, bottle->score);
    }
    return object.Get<BalloonTargets>() ? 1 : 0;
}

Vec3 CenterOf(const Object& target) {
    const Ref<Collider> collider = target.Get<Collider>();
    return collider ? target.ToWorld(collider->center) : target.Position();
}

/// Where an arrow released now would find it. A release stops every movement but a group's full turn.
Vec3 PlaceOnArrival(const Object& target) {
    const GameControl& game = *CurrentGame();
    const Ref<SpecialMovement> group = game.bridleManager->Movement().As<SpecialMovement>();
    if (!group || group->moveType != SpecTargetMoveType::rotationFullAroudY) return CenterOf(target);

    constexpr float kSlowMotionFlight = 0.4f;
    const Vec3 pivot = game.bridle->Position();
    const bool isSlowMotion =
        game.arrowCountManager->arrowCount == 1 && GameDataManager::gameMode != GameMode::mission;
    const float flight = isSlowMotion ? kSlowMotionFlight : (pivot.z - Eye().z) / game.arrowImplus;
    return pivot + AngleAxis(360 * flight / group->moveCycle, kUp) * (CenterOf(target) - pivot);
}

/// The worth of everything that an arrow through that target would hit.
float WorthThrough(const Object& target) {
    constexpr float kDepthOfRows = 20;
    std::set<const Object*> met;
    float total = 0;
    for (const Physics::Hit& hit : LineOfFire(CenterOf(target), kDepthOfRows)) {
        if (met.insert(&hit.collider->object()).second) total += Worth(hit.collider->object());
    }
    return total;
}

/// The face, or the best special target. `chosen` is given up only for a better one.
Ref<Object> ChooseTarget(Ref<Object> chosen) {
    const GameControl& game = *CurrentGame();
    if (!game.bridleManager->Movement()->IsSpecialTarget()) return game.bridle;

    float best = chosen && chosen->IsActive() && chosen != game.bridle ? WorthThrough(*chosen) + 0.5f : 0;
    for (const Ref<Collider>& collider : game.bridle->GetAll<Collider>()) {
        Object& target = collider->object();
        if (!target.IsActive() || Worth(target) == 0) continue;
        if (const float worth = WorthThrough(target); worth > best)
            std::tie(best, chosen) = std::pair(worth, Ref(target));
    }
    return best > 0 ? chosen : game.bridle;
}

/// False while only wrong colours are on the shelves.
bool IsWorthHitting(const Object& target) {
    if (!CurrentGame()->bridleManager->Movement()->IsSpecialTarget()) return true;
    return Worth(target) >= 1;
}

/// The ring that serves the level's goals: the bull's-eye unless one asks for a ring or a total exactly.
Vec2 OffsetForGoals() {
    if (!GameDataManager::GetGameLevData() || CurrentGame()->bridleManager->Movement()->IsSpecialTarget())
        return {};
    int ring = BridleManager::kBullsEye;
    for (int goal = 0; goal < GameLevTargetManager::GetTargetCount(); ++goal) {
        const GameTargetData& data = GameLevTargetManager::GetTargetConf(goal);
        // A table may ask for anything an int holds, and the progress may be anywhere too.
        const int64_t missing =
            int64_t{data.passData} - static_cast<int64_t>(GameLevTargetManager::GetPercentData(goal));
        if (missing <= 0) continue;
        // A ring of 0 or below counts no arrow.
        if (data.type == GameTargetType::AtRing && data.condData > 0) ring = std::min(ring, data.condData);
        if (data.type != GameTargetType::JustSocre) continue;
        // In even shares, since an obstacle may hide the outer rings.
        const int64_t arrows = (missing + kTopRing - 1) / kTopRing;
        ring = static_cast<int>(std::min<int64_t>(ring, missing / arrows));
    }
    if (ring >= kTopRing) return {};

    const float radius = (GameConfig::minBullEye - static_cast<float>(ring)) * GameConfig::radiusPerRing;
    for (float angle = 0; angle < 360; angle += 45) {
        const Vec3 offset = AngleAxis(angle, kForward) * kRight * radius;
        if (!IsBlocked(CurrentGame()->bridle->Position() + offset)) return offset;
    }
    return {radius, 0};
}

}  // namespace

Ref<GameControl> CurrentGame() {
    return FindGameControl();
}

int CurrentScore() {
    switch (GameDataManager::gameMode) {
        case GameMode::classicsolo: return ClassicDataManager::GetScore(true);
        case GameMode::rush: return RushDataManager::GetScore(true);
        default: return RingsManager::totalScore;
    }
}

void EnterGame(Driver& driver, GameMode mode, int number, Where where) {
    return driver.Command(where, [&] {
        if (!GameDataManager::isGameInit) LoadGame();
        // The game itself only ever enters what its screens offer.
        if (mode == GameMode::train && (number < 1 || number > GameDataManager::totalTrainLevel))
            throw DriverError(fmt::format("there is no training level {}", number));
        if (mode == GameMode::mission && !MissionDataManager::GetCurMissionData(number - 1))
            throw DriverError(fmt::format("the mission list has no slot {}", number));
        GameDataManager::gameMode = mode;
        GameSenceInitor::ChooseGame(mode, number);
        if (mode == GameMode::classicsolo || mode == GameMode::rush) GameDataManager::GeneralOtherId();
        Scenes::Change(SceneOperator::GetGameSceneName());
        driver.Frame();
        driver.Frame();
    });
}

void Bot::AnswerPrompts() {
    // The tutorial goes on only once the bull's-eye prop has been tried.
    const Ref<CourseControl> course = CurrentGame().As<CourseControl>();
    if (!course || course->gameCourse->step != CourseSteps::waitForPropUseStep) return;
    driver_.Up();
    driver_.Tap("btnBullEye");
}

bool Bot::WaitForTurn() {
    driver_.WaitFor([] { return bool(CurrentGame()); }, "a game");
    driver_.WaitFor(
        [] {
            if (IsOver() || StatusIs(ShootStatus::waitContinue)) return true;
            return StatusIs(ShootStatus::aiming) ||
                   (!CurrentGame()->GetGameUi()->isGameUiClick &&
                    (StatusIs(ShootStatus::idle) || StatusIs(ShootStatus::drawArrow)));
        },
        "the player's turn", kLongestWait);
    return !IsOver() && !StatusIs(ShootStatus::waitContinue);
}

bool Bot::Draw(Where where) {
    return driver_.Command(where, [&]() -> bool {
        // A prompt may swallow a touch, so a bow that does not move is touched anew.
        constexpr int kTries = 10;
        for (int tries = 0; tries < kTries; ++tries) {
            if (!WaitForTurn()) return false;
            if (StatusIs(ShootStatus::aiming)) return true;
            AnswerPrompts();
            driver_.Down(kThumb * Screen::Size());
            driver_.Frame();
            while (StatusIs(ShootStatus::drawArrow) && CurrentGame()->shooterManager->isDrawing &&
                   !CurrentGame()->GetGameUi()->isGameUiClick) {
                driver_.Frame();
            }
            if (StatusIs(ShootStatus::aiming)) return true;
            driver_.Up();
            if (!IsOver()) driver_.Wait(0.3f);
        }
        throw DriverError("the bow cannot be drawn");
    });
}

void Bot::Steer(Vec2 speed) {
    const Ref<ShooterMoveControl> aim = CurrentGame()->object().Get<ShooterMoveControl>();
    float low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const float middle = (low + high) / 2;
        (aim->TurnSpeed(middle) < glm::length(speed) ? low : high) = middle;
    }

    const Ref<Object> pad = CurrentGame()->GetGameUi()->virualJoy;
    const Ref<GameInput::VirtualJoy> stick = pad->Get<GameInput::VirtualJoy>();
    const Vec2 direction = speed == Vec2(0) ? speed : glm::normalize(speed);
    driver_.Move(pad->ToWorld({stick->Center() + direction * low * stick->Radius(), 0}));
}

bool Bot::Aim(Vec2 offset, Where where) {
    return driver_.Command(where, [&]() -> bool {
        Ref<Object> target;
        Vec2 lastBearing{0};
        for (float time = 0; StatusIs(ShootStatus::aiming); time += driver_.frameTime) {
            const Ref<Object> previous = std::exchange(target, ChooseTarget(target));
            const Vec3 goal = PlaceOnArrival(*target) + Vec3(offset, 0);
            const Vec3 landing(Landing(goal.z), goal.z);
            const Vec2 drift = target == previous ? Bearing(goal) - lastBearing : Vec2(0);
            lastBearing = Bearing(goal);

            const Vec2 error = Bearing(goal) - Bearing(landing);
            const float miss = glm::radians(glm::length(error)) * glm::distance(goal, Eye());
            const bool isOnTarget = miss <= kTolerance + kToleranceGrowth * time;
            const bool isGoodMoment = !IsBlocked(landing) && IsWorthHitting(*target);
            if ((isOnTarget && isGoodMoment) || time >= kPatience || CurrentGame()->isBullEye) return true;
            Steer((error * kGain + drift) / driver_.frameTime);
        }
        return false;
    });
}

std::optional<int> Bot::Shoot(Vec2 offset, Where where) {
    return driver_.Command(where, [&]() -> std::optional<int> {
        if (!Draw()) return std::nullopt;
        const bool isAimed = Aim(offset);
        const int before = CurrentScore();
        Release();
        if (!isAimed) return IsOver() ? std::nullopt : std::optional(0);

        driver_.WaitFor([] { return IsOver() || !CurrentGame()->IsShootingAndOutTarget(true); },
                        "the arrow to land");
        if (GameDataManager::gameMode != GameMode::course) return CurrentScore() - before;
        // The tutorial keeps no score.
        const GameControl& game = *CurrentGame();
        return game.isHitBridle ? game.bridleManager->CalHitScore(*game.shooterManager->arrow).score : 0;
    });
}

void Bot::WaitForGoalColor() {
    const bool wantsColor =
        HasOpenGoal(GameTargetType::hitColorGift) || HasOpenGoal(GameTargetType::hitColorBottle);
    if (!wantsColor || CurrentGame()->cutDownTime > 0 || StatusIs(ShootStatus::aiming)) return;
    const auto waitUpTo = [this](float seconds, bool isShown) {
        while ((seconds -= driver_.frameTime) > 0 && (Worth(*ChooseTarget({})) > kGoalBonus) != isShown) {
            driver_.Frame();
        }
    };
    // The colours change only once the turn has begun. One that has just come up lasts for a whole shot.
    driver_.Down(kThumb * Screen::Size());
    driver_.Up();
    waitUpTo(kPatience, false);
    waitUpTo(kLongestWait, true);
}

void Bot::Finish(const std::function<Vec2()>& misjudge, Where where) {
    return driver_.Command(where, [&] {
        while (true) {
            if (WaitForTurn()) {
                WaitForGoalColor();
                const Vec2 error = misjudge && Draw() ? misjudge() : Vec2(0);
                if (IsOver()) return Release();  // A clock ran out over the drawn bow.
                Shoot(OffsetForGoals() + error);
            } else if (IsOver()) {
                return;
            } else {
                driver_.Until("btnNotPay");
                driver_.Tap("btnNotPay");
            }
        }
    });
}

}  // namespace test
