#pragma once

#include <algorithm>
#include <string_view>

#include "engine/storage/Settings.h"

/// For numbers and flags that are kept both in a variable and in the stored settings.
namespace game::Stored {

/// Sets the variable and its key together.
inline void Set(std::string_view key, int& variable, int value) {
    engine::Settings::SetInt(key, variable = value);
}
inline void Set(std::string_view key, bool& variable, bool value) {
    engine::Settings::SetInt(key, variable = value);
}

/// A stored number that cannot be negative, whatever a damaged save holds.
inline int Count(std::string_view key, int firstRun = 0) {
    return std::max(0, engine::Settings::GetInt(key, firstRun));
}

inline bool Flag(std::string_view key, bool firstRun = false) {
    return engine::Settings::GetInt(key, firstRun) != 0;
}

}  // namespace game::Stored
