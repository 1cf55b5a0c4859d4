/*
 * Makes the plates slide in whenever a search begins. Their resting places are recorded once, on
 * creation, and put back before each slide, so repeated searches start from the same layout.
 */
#include "screens/arena/ClassicMatching.h"

#include "modes/DuelMode.h"

namespace game {

COMPONENT(ClassicMatching, MatchingScreen) {}

void ClassicMatching::OnCreated() {
    posPlayer1Bottom = imgBtmPlayer1->LocalPosition();
    posPlayer2Bottom = imgBtmPlayer2->LocalPosition();
}

void ClassicMatching::PrepareSearch() {
    // A slide left over from the last search would go on moving the plate after its reset.
    Tween::StopAll(imgBtmPlayer1);
    Tween::StopAll(imgBtmPlayer2);
    imgBtmPlayer1->SetLocalPosition(posPlayer1Bottom);
    imgBtmPlayer2->SetLocalPosition(posPlayer2Bottom);
    Run(PlayerFlyOut());
}

Routine ClassicMatching::PlayerFlyOut() {
    co_await NextFrame{};
    SlideByWidth(imgBtmPlayer1, kRight);
    SlideByWidth(imgBtmPlayer2, -kRight);
}

COMPONENT(RushMatching, ClassicMatching) {}

const DuelMode& RushMatching::Mode() const {
    return DuelMode::Rush();
}

}  // namespace game
