/*
 * Colours a shot's points and lights the shine; with greatScore at 9, 1 to 8 keep their colour.
 */
#include "hud/ScorePopup.h"

namespace game {

COMPONENT(ScorePopup, Component) {
    FIELDS(text, missColor, greatColor, greatScore, shine);
}

void ScorePopup::Dress(int score) {
    if (score <= 0) text->color = missColor;
    if (score >= greatScore) text->color = greatColor;
    shine->SetActive(score >= greatScore);
}

}  // namespace game
