/*
 * Writes moments as text and reads them back, treating unparsable text as no moment at all.
 */
#include "foundation/Stamp.h"

#include "engine/storage/Settings.h"
#include "foundation/Game.h"

namespace game::Stamp {

std::string Now() {
    return WallClock::Format(WallClock::Now());
}

std::string Load(std::string_view key) {
    std::string stamp = Settings::GetString(key);
    // The text is only tested here and returned as stored, so Age parses it again.
    return WallClock::Parse(stamp) ? stamp : std::string();
}

std::optional<double> Age(std::string_view stamp) {
    const auto then = WallClock::Parse(stamp);
    if (!then) return std::nullopt;
    return std::chrono::duration<double>(WallClock::PreciseNow() - *then).count();
}

}  // namespace game::Stamp
