#pragma once

#include "driver/Archer.h"
#include "driver/Driver.h"

namespace test {

/// Plays the game from an empty save by touch alone, paying nothing and watching no video: the tutorial, the
/// first `levels` training levels, a like share of the missions and arenas, the prize draw and a challenge
/// run. The perfect archer must earn every star; the others move on after a pass.
///
/// The day turns only at start-up, so each is played in a child process, and `driver` must not have run a
/// frame. Afterwards it holds the career's save. Gives one record for each day; throws `DriverError` on any
/// logged error, on a bow too weak for the next level, and when the career does not come to its end.
engine::Json PlayCareer(Driver& driver, int levels, const Archer& archer, Where where = Where::current());

}  // namespace test
