#pragma once

#include "foundation/Game.h"
#include "modes/prize/PrizeInfo.h"

namespace game {

class GameControl;

/// The draw behind each gift that is hit. It is tilted: a player's first prize is a special item, a game that
/// clears its gifts wins some prizes, and one of those is equipment.
class GameDrawPrize : public Component {
public:
    Ref<GameControl> gameControl;
    int winCount = 0;
    /// One less for each draw, and for each gift of the wrong colour.
    int lefGiftCount = 0;

    void Init(int giftCount, Ref<GameControl> control);
    /// Draws once; pays and shows what comes of it.
    void PrizeDraw(bool isHit);
    /// The same without the HUD: gives the prize as paid, or null for the consolation gold.
    const PrizeInfo* DrawAndPay();

private:
    bool IsDrawPrize() const;
    bool IsWinAtLast() const;
    bool IsWinEquip() const;
    PrizeInfo ChoosePrize() const;
    /// Pays and counts it, and notes in it what an item was like before.
    void PrizeResult(PrizeInfo& prize);
};

}  // namespace game
