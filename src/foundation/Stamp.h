#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Moments of the local wall clock, as the text in which they are stored. The empty text means "never".
namespace game::Stamp {

std::string Now();
/// The stamp stored under `key`; empty if it is missing or unreadable.
std::string Load(std::string_view key);
/// Seconds since then, to the fraction, negative for the future; nothing for "never".
std::optional<double> Age(std::string_view stamp);

}  // namespace game::Stamp
