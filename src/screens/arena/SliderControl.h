#pragma once

#include "engine/ui/ScrollView.h"
#include "foundation/Game.h"

namespace game {

class ClassicSleceUI;

/// Keeps one card of the arena carousel centred, and moves on by one card for each drag. Cards count from 1,
/// and there must be two at least.
class SliderControl : public Component {
public:
    Ref<ScrollBar> m_Scrollbar;
    Ref<ScrollView> m_ScrollRect;
    Ref<ClassicSleceUI> classicSleceUI;

    /// The card that is centred, or being moved to; 0 before the first move.
    int index = 0;

    /// Begins the start phase, in which the carousel moves without scaling its cards.
    void InitData(int count);
    void SetScrollStart() { isStart = false; }
    /// A forced move is silent, and is made even to the current card.
    void ScrollToItem(int item, bool isForce);

    void OnUpdate() override;

    void OnValueChanged();
    /// A drag begins.
    void OnPointerDown();
    void OnDragEnded();
    /// Moves to one of five even stops without choosing a card.
    void OnButtonClick(int value);

private:
    void Approach();
    void Arrive();

    int itemCount = 0;
    /// The card that was centred before the current move.
    int lastIndex = 0;
    // Values of the scroll bar
    float lastValue = 0;  ///< Where `index` rests.
    float mTargetValue = 0;
    float mMoveSpeed = 0;

    bool mNeedMove = false;
    bool isScrolling = false;
    bool isStart = false;
    /// The drag has had its one card.
    bool isDragSpent = false;
};

}  // namespace game
