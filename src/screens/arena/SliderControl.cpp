/*
 * Turns a scroll bar into a carousel that rests on one card at a time. ScrollToItem sets a target,
 * OnUpdate springs the bar towards it and reports the sizes of the two cards involved, and Arrive
 * snaps to the target and makes the new card the previous one. Drags don't move the bar freely:
 * OnValueChanged turns a long enough one into a single step and otherwise puts the bar back at
 * lastValue. InitData has to come first, because it sets the item count that all positions depend
 * on.
 */
#include "screens/arena/SliderControl.h"

#include <cmath>

#include "foundation/MusicManager.h"
#include "screens/arena/ClassicSleceUI.h"

namespace game {
namespace {

constexpr float SMOOTH_TIME = 0.2f;
// In values of the scroll bar
constexpr float kArrivalGap = 0.01f;
constexpr float kShortestDrag = 0.05f;

/// One frame of a critically damped spring.
float SmoothDamp(float value, float target, float& speed, float seconds) {
    // Solves the spring exactly for the step, so the path does not depend on the frame rate. From
    // rest with a gap of 1 and a step of 0.1 seconds, stiffness is 10, pull 1 and decay about
    // 0.37, which leaves a gap of about 0.74.
    constexpr float stiffness = 2 / SMOOTH_TIME;
    const float gap = value - target;
    const float pull = (speed + stiffness * gap) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    speed = (speed - stiffness * pull) * decay;
    return target + (gap + pull) * decay;
}

}  // namespace

COMPONENT(SliderControl, Component) {
    FIELDS(m_Scrollbar, m_ScrollRect, classicSleceUI);
    HANDLERS(OnValueChanged, OnPointerDown, OnDragEnded, OnButtonClick);
}

void SliderControl::InitData(int count) {
    itemCount = count;
    // Cards count from 1, so 0 stands for no card yet.
    lastIndex = index = 0;
    isStart = true;
    isScrolling = false;
    lastValue = 0.5f;
    m_Scrollbar->SetValue(lastValue);
}

void SliderControl::ScrollToItem(int item, bool isForce) {
    if (item < 1 || item > itemCount) return Log::Error("You can't scroll so item{}", item);
    if (!isForce) {
        if (item == index) return;
        MusicManager::PlaySoundWithEvent(SoundEvent::sliderItem);
    }
    index = item;
    // Each move starts from rest, without the speed of one it interrupts.
    mMoveSpeed = 0;
    isScrolling = mNeedMove = true;
    // Cards are spread evenly over 0 to 1: the third of five rests at 2 / 4 = 0.5.
    mTargetValue = lastValue = static_cast<float>(index - 1) / static_cast<float>(itemCount - 1);
}

void SliderControl::OnUpdate() {
    if (!mNeedMove) return;
    // The spring only creeps closer to its target, so a small gap has to count as arrival.
    if (std::abs(m_Scrollbar->Value() - mTargetValue) < kArrivalGap) {
        Arrive();
    } else {
        Approach();
    }
}

void SliderControl::Approach() {
    m_Scrollbar->SetValue(SmoothDamp(m_Scrollbar->Value(), mTargetValue, mMoveSpeed, Clock::FrameTime()));
    // Equal indices would also make the division below one by zero.
    if (isStart || index == lastIndex) return;
    // The inverse of the target formula. Going from card 2 to 3 of five, a value of 0.375 is place
    // 2.5, so progress is 0.5 and both cards are equally large.
    const float place = m_Scrollbar->Value() * static_cast<float>(itemCount - 1) + 1;
    const float progress =
        std::abs((place - static_cast<float>(lastIndex)) / static_cast<float>(index - lastIndex));
    classicSleceUI->SetItemChange(index, progress, false);
    classicSleceUI->SetItemChange(lastIndex, 1 - progress, false);
}

void SliderControl::Arrive() {
    // The bar is set while isScrolling still holds, so that OnValueChanged does not take the snap
    // for a drag.
    m_Scrollbar->SetValue(mTargetValue);
    mNeedMove = isScrolling = false;
    if (!isStart) {
        classicSleceUI->SetItemChange(index, 1, true);
        // Skipped when the card has not changed, or the centred card would be shrunk to side size.
        if (lastIndex != index) classicSleceUI->SetItemChange(lastIndex, 0, true);
    }
    lastIndex = index;
}

void SliderControl::OnValueChanged() {
    // Changes made by the slider's own move are not drags.
    if (isStart || isScrolling) return;
    const float dragged = m_Scrollbar->Value() - lastValue;
    if (isDragSpent || std::abs(dragged) < kShortestDrag) return m_Scrollbar->SetValue(lastValue);
    // One press moves at most one card. It is spent even at either end, where ScrollToItem refuses
    // the index and the bar stays put.
    isDragSpent = true;
    ScrollToItem(dragged > 0 ? index + 1 : index - 1, false);
}

void SliderControl::OnPointerDown() {
    SetScrollStart();
    isDragSpent = false;
}

// The cards follow the finger even while the bar is held at rest, so they have to be brought back.
void SliderControl::OnDragEnded() {
    // A move under way brings the cards to rest by itself, and a second animation would pull
    // against it.
    if (mNeedMove) return;
    const Ref<ScrollView> view = m_ScrollRect;
    Tween::Value(
        view->object(), [view] { return view->Position(); }, [view](float at) { view->SetPosition(at); },
        lastValue, SMOOTH_TIME);
}

void SliderControl::OnButtonClick(int value) {
    if (value >= 1 && value <= 5) {
        mTargetValue = static_cast<float>(value - 1) / 4;
    } else {
        Log::Error("!!!!!");
    }
    mNeedMove = true;
}

}  // namespace game
