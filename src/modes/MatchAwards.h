#pragma once

// What a classic match or a rush race is worth to its winner, with the equipment's bonuses.
namespace game::MatchAwards {

/// Both fees.
int Gold(int fee);
/// Arenas count from 1.
int Exp(int arena);

}  // namespace game::MatchAwards
