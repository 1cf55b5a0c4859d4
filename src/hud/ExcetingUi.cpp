/*
 * Keeps two quantities apart: how full the meter is, and how much of a running excitement is left.
 * Each arrow goes through GainOf into SetFill; a full meter calls Excite, which empties it and
 * starts the countdown that OnUpdate runs until CalmDown. Arrows still count during the
 * excitement, so filling the meter again restarts the countdown at full length.
 */
#include "hud/ExcetingUi.h"

#include <array>

#include "economy/equipment/EquipDataManager.h"
#include "foundation/GameConfig.h"
#include "foundation/MusicManager.h"
#include "screens/UIBaseManager.h"

namespace game {
namespace {

/// What an arrow of at least that precision does to the meter, by difficulty.
struct Band {
    float from;
    std::array<float, 3> gain;
};

// Rows go from the highest threshold down, because the search takes the first one the score
// reaches. A score of 8.5 on hard stops at the row for 8 and gains 0.4.
const Band kBands[] = {
    {GameConfig::minBullEye, {1, 1, 1}},
    {10, {0.6f, 0.7f, 0.7f}},
    {9, {0.43f, 0.5f, 0.5f}},
    {8, {0.2f, 0.3f, 0.4f}},
    {7, {-0.2f, 0.15f, 0.25f}},
    {1, {-0.2f, -0.25f, -0.25f}},
};

float GainOf(float score, GameDifficult difficulty) {
    const auto band = std::ranges::find_if(kBands, [score](const Band& each) { return score >= each.from; });
    // A score below 1 matches no row; -1 empties the meter however full it was, as the caller
    // clamps at 0.
    if (band == std::end(kBands)) return -1;
    // The cast relies on the enum's order matching the columns: low, normal, hard.
    const float gain = band->gain.at(static_cast<size_t>(difficulty));
    // The bow's enthusiasm raises gains only, never losses: a bonus of 0.2 turns 0.5 into 0.6.
    if (gain <= 0) return gain;
    const EquipData& bow = EquipDataManager::GetCurEquipData(EquipType::bow);
    return gain * (1 + EquipDataManager::GetEquipPropData(bow, PropType::enthusiasm));
}

}  // namespace

COMPONENT(ExcetingUi, Component) {
    FIELDS(imgExceting);
}

void ExcetingUi::OnLoaded() {
    sldAddExceting = ChildOf<Slider>(this, "scaleExciting/sldAddExceting");
    sldExceting = ChildOf<Slider>(this, "scaleExciting/sldExceting");
    imgExcetingTime = ChildOf(this, "imgTime");
}

void ExcetingUi::OnStart() {
    SetFill(0);
    CalmDown();
}

void ExcetingUi::OnUpdate() {
    if (excetingValue <= 0) return;
    excetingValue -= GameConfig::excetingDescUnit * Clock::FrameTime();
    // The share decides when it ends, not the seconds. Both run out together only if
    // excetingDescUnit equals 1 / maxExcetingTime.
    if (excetingValue <= 0) return CalmDown();
    curExcetingTime -= Clock::FrameTime();
    // Adding 1 before the cut rounds up: 4.3 s left reads 5, and 0.4 s reads 1 rather than 0.
    SetText(imgExcetingTime, "txtTime", static_cast<int>(curExcetingTime + 1));
    sldExceting->SetValue(excetingValue);
}

void ExcetingUi::RefreshExcetingPercentWithScore(float score, GameDifficult difficulty) {
    const float before = excetingPrecent;
    SetFill(Clamp01(before + GainOf(score, difficulty)));
    if (excetingPrecent >= 1) {
        Excite();
        const Ref<Object> bars = ChildOf(this, "scaleExciting");
        Tween::Sequence().Append(Tween::Scale(bars, 1.25f, 0.15f)).Append(Tween::Scale(bars, 1, 0.5f));
        PopText("txtBurst");
    } else if (excetingPrecent > before) {
        Tween::Sequence()
            .Append(Tween::LocalMoveY(object(), 20, 0.15f))
            .Append(Tween::LocalMoveY(object(), 0, 0.25f));
        PopText("txtGood");
    }
}

void ExcetingUi::SetFill(float fill) {
    excetingPrecent = fill;
    sldAddExceting->SetValue(fill);
}

void ExcetingUi::Excite() {
    excetingValue = 1;
    curExcetingTime = GameConfig::maxExcetingTime;
    sldExceting->SetValue(1);
    SetFill(0);
    SetShown(imgExcetingTime, true);
    SetShown(imgExceting, true);
    SetText(imgExcetingTime, "txtTime", ToText(curExcetingTime));
    MusicManager::PlaySoundWithEvent(SoundEvent::excting);
}

void ExcetingUi::CalmDown() {
    // Zeroing the time is what makes IsInExceting turn false.
    excetingValue = curExcetingTime = 0;
    sldExceting->SetValue(0);
    SetShown(imgExcetingTime, false);
    SetShown(imgExceting, false);
}

void ExcetingUi::PopText(std::string_view name) {
    const Ref<Object> text = ChildOf(this, name);
    text->Show();
    text->SetLocalScale(0);
    Tween::Scale(text, 1, 0.3f).With(Ease::outBack);
    Run(UIBaseManager::HideObjDelay(1, text));
}

}  // namespace game
