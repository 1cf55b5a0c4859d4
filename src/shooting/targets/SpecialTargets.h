#pragma once

#include <string_view>

#include "foundation/Game.h"
#include "shooting/GameLevData.h"
#include "shooting/SpecicalTargetData.h"

// What balloons, bottles and gift boxes have in common.
namespace game {

class GameControl;

/// Bottles and gifts each come in this many colours, and in as many sizes. Both count from 1.
inline constexpr int kColorCount = 3;
inline constexpr int kScoreTypeCount = 3;

/// The smaller a bottle or gift, the more it scores.
struct TargetSize {
    int scoreType;
    int score;
    float scale;
    /// How far a gift is lowered to stay on its shelf.
    float offsetY;

    /// An unknown score type counts as 1.
    static const TargetSize& Of(int scoreType);
};

/// A bottle or a gift box: it stands in a slot of its group, and scores by its size.
class SlotTarget : public Component {
public:
    Ref<GameControl> gameControl;
    int score = 1;
    int scoreType = 1;
    /// Its slot: from 0 for a bottle, from 1 for a gift box.
    int posInGroup = -1;

protected:
    /// Binds it to the game and the slot, and gives it the points of its size and its box, the parent, that
    /// size. Gives the size.
    const TargetSize& Place(Ref<GameControl> gamecontrol, int pos, int sctype);
};

/// The current level's row in the table of that type. Throws `ContentError` if there is none.
const SpecicalTargetData& CurrentLayout(TargetType type);
/// Adds a row from its template, `depth` of the group's units down range.
Ref<Object> CreateRow(Object& group, std::string_view resName, float depth);
/// In a prize game, tells the draw how many targets there are.
void SetPrize(GameControl& control, int count);

/// An arrow that can still score made the contact.
bool IsLiveArrow(const Contact& contact);
/// The target vanishes, and its child `effectName` plays where it stood.
void ShowHit(GameControl& control, Object& target, std::string_view effectName);

}  // namespace game
