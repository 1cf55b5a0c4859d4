/*
 * Shows which colour of gift or bottle counts and changes it on a timer. Each widget's OnStart
 * reads the level's layout first and hides the widget if there is nothing for it to do; otherwise
 * it finds its parts and starts its routines. The gift colour is chosen and kept by
 * GiftTargetGroup, while the bottle colour is drawn and kept here in curIndicateType. Both are
 * displayed through ShowColor, and a wrong hit through ShowError. The repeating timers look at the
 * target's movement before each change and retry soon if it is halted.
 */
#include "shooting/targets/ColorIndicators.h"

#include "foundation/GameDataManager.h"
#include "foundation/MusicManager.h"
#include "hud/GameUiBaseManager.h"
#include "screens/UIBaseManager.h"
#include "shooting/GameControl.h"
#include "shooting/SpecicalTargetsData.h"
#include "shooting/targets/ArrowContact.h"
#include "shooting/targets/BottleTargetGroup.h"
#include "shooting/targets/GiftTargetGroup.h"
#include "shooting/targets/SpecialTargets.h"
#include "shooting/targets/TargetMovement.h"

namespace game {
namespace {

constexpr float kPromptTime = 2;
constexpr float kMoveHomeTime = 1;
constexpr float kChangeFlashTime = 1.5f;
constexpr float kSwapTime = 0.15f;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseTime = 0.3f;

/// The level's layout if its targets are of that type, else null.
const SpecicalTargetData* LayoutIfLevelIs(TargetType type) {
    const GameLevData* level = GameDataManager::GetGameLevData();
    // The type is compared before CurrentLayout is called, because that call throws when the level
    // has no row of the type. A level of another type thus gives null, not an error.
    return level && level->bridleMoveType == type ? &CurrentLayout(type) : nullptr;
}

}  // namespace

COMPONENT(ColorIndicator, Component) {
    FIELDS(gameUiManager, followProm);
}

void ColorIndicator::FindParts() {
    if (!gameUiManager) gameUiManager = object().GetAbove<GameUiBaseManager>();
    gameControl = FindGameControl();
    change = object().Find("btmGift/change");
    imgGift = object().Find<Image>("btmGift/imgGift");
    errorFlag = object().Find<Image>("btmGift/errorFlag");
}

bool ColorIndicator::IsTargetRunning() const {
    const Ref<TargetMovement> movement = gameControl->bridleManager->Movement();
    return movement->isTiming && !movement->isStopForce;
}

Routine ColorIndicator::PromFollowMe(float delay) {
    // Without a prompt the widget is not moved either: it stays where the scene put it.
    if (!followProm) co_return;
    co_await Seconds{delay};
    Tween::LocalMove(object(), Vec3(0), kMoveHomeTime);
    // The tween runs by itself, so this wait keeps the prompt up until the slide has ended.
    co_await Seconds{kMoveHomeTime};
    followProm->Hide();
}

void ColorIndicator::ShowColor(std::string spriteName) {
    Flash(change, kChangeFlashTime);
    imgGift->object().Hide();
    // The old picture goes at once and the new one comes 0.15 seconds later, well inside the 1.5
    // seconds of sparkle that cover the swap.
    After(kSwapTime, [this, spriteName = std::move(spriteName)] {
        MusicManager::PlaySoundWithEvent(SoundEvent::changegift);
        imgGift->object().Show();
        imgGift->overrideSprite = Sprite::Load(UIBaseManager::GetUiSpritePath(spriteName));
    });
}

void ColorIndicator::ShowError(float promptSeconds) {
    Flash(errorFlag->object(), kChangeFlashTime);
    Flash(object().Find("imgProm"), promptSeconds);
    // Two swells of 0.3 seconds up and 0.3 down take 1.2 seconds, so they end before the error
    // flag goes out at 1.5.
    Tween::Sequence()
        .Append(Tween::Scale(object(), kPulseScale, kPulseTime))
        .Append(Tween::Scale(object(), 1, kPulseTime))
        .Loops(2);
}

void ColorIndicator::Flash(Ref<Object> part, float seconds) {
    part->Show();
    Run(UIBaseManager::HideObjDelay(seconds, part));
}

COMPONENT(GiftChange, ColorIndicator) {}

void GiftChange::OnStart() {
    const SpecicalTargetData* layout = LayoutIfLevelIs(TargetType::gift);
    // Leaving here means that no parts are looked up and no routine is started on a level without
    // an indicator.
    if (!layout || layout->indicate == IndicateType::noIndicate) return object().Hide();
    interval = layout->indicateInterval;
    FindParts();
    Run(ChangeDelay(0.1f));
    Run(PromFollowMe(kPromptTime));
}

Routine GiftChange::ChangeDelay(float delay) {
    co_await Seconds{delay};
    while (!gameControl->isAfterFinish) {
        // Read once for each turn, so that the wait matches what was done: a full interval after a
        // change, half a second after a skipped one.
        const bool isRunning = IsTargetRunning();
        if (isRunning) ChangeGift();
        co_await Seconds{isRunning ? interval : kRetryDelay};
    }
}

void GiftChange::ChangeGift() {
    // The cast holds because OnStart starts the timer only on a gift level. With no box left the
    // group gives its former colour again.
    ShowColor(
        SpecicalTargetsData::GetGiftName(gameControl->bridleManager.As<GiftTargetGroup>()->ChangeGift()));
}

void GiftChange::ShowHitErrorGift() {
    ShowError(2);
}

COMPONENT(BottleChange, ColorIndicator) {}

void BottleChange::OnStart() {
    const SpecicalTargetData* layout = LayoutIfLevelIs(TargetType::bottleMXN);
    isIndicate = layout && layout->indicate != IndicateType::noIndicate;
    isChange = layout && layout->isChange == 1;
    // Past this line layout is not null, since either flag can be true only with a layout.
    if (!isIndicate && !isChange) return object().Hide();

    FindParts();
    if (isIndicate) {
        indicateInterval = layout->indicateInterval;
        // The interval must be stored before IsIndicateChangeSelf reads it, or the default of 3
        // would decide. A layout interval of 0 gives one draw after 1.5 seconds; 4 gives a draw
        // every 4 seconds while the target runs.
        Run(ChangeBottleIndicateDelay(1.5f, IsIndicateChangeSelf()));
        Run(PromFollowMe(kPromptTime));
    } else {
        // Only the parts are hidden, not the whole widget, because this component still has the
        // deals to time.
        object().Find("btmGift")->Hide();
        if (followProm) followProm->Hide();
    }
    if (isChange) {
        // At least a second lies between deals: a layout value of 0.4 becomes 1, and 0 cannot make
        // the loop spin without a wait.
        changeInterval = std::max(layout->changeInterval, 1.0f);
        Run(ChangeBottleDelay(1));
    }
}

Routine BottleChange::ChangeBottleDelay(float delay) {
    co_await Seconds{delay};
    while (!gameControl->isAfterFinish) {
        const bool isRunning = IsTargetRunning();
        if (isRunning) gameControl->bridleManager.As<BottleTargetGroup>()->ChangeBottle();
        co_await Seconds{isRunning ? changeInterval : kRetryDelay};
    }
}

Routine BottleChange::ChangeBottleIndicateDelay(float delay, bool isChangeSelf) {
    co_await Seconds{delay};
    if (isChangeSelf) {
        co_await ChangeIndicateSelf();
    } else {
        ChangeBottleIndicate();
    }
}

Routine BottleChange::ChangeIndicateSelf() {
    while (true) {
        const bool isRunning = IsTargetRunning();
        if (isRunning) ChangeBottleIndicate();
        co_await Seconds{isRunning ? indicateInterval : kRetryDelay};
    }
}

void BottleChange::ChangeBottleIndicate() {
    // The draw ignores the current colour, so the same one can come twice running.
    curIndicateType = Random::Between(1, kColorCount);
    ShowColor(SpecicalTargetsData::GetBottleName(static_cast<BottleTargetType>(curIndicateType)));
}

void BottleChange::ShowHitErrorGift() {
    ShowError(kChangeFlashTime);
}

}  // namespace game
