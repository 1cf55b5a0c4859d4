#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The flags that a player or a rival can show, and the player's choice.
class CountryManager {
public:
    /// Two-letter codes, each naming the sprite "country/" + code.
    static inline std::vector<std::string_view> pathCountryList;
    /// As it was stored, so it may lie outside the list.
    static inline int selectIndex = 0;

    static void InitCountryList();
    /// "UN" outside the list.
    static std::string GetCountryPath(int index);
    static int GetCountryCount() { return static_cast<int>(pathCountryList.size()); }
    static void SetPlayerCountry(int index);
};

}  // namespace game
