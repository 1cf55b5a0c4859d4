#pragma once

#include <string>
#include <vector>

#include "screens/UIBaseManager.h"

namespace test {

/// The names of the open pop-ups, the last opened last.
inline std::vector<std::string> Popups() {
    std::vector<std::string> names;
    for (const game::BorderInfo& border : game::UIBaseManager::GetBorders()) names.push_back(border.name);
    return names;
}

}  // namespace test
