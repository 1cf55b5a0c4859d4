#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DsecPrimitive {
    int id = 0;
    std::string desc;
};

/// The phrases from which the descriptions of tasks, achievements and gifts are put together.
class DescManager {
public:
    static inline std::vector<DsecPrimitive> primitives;

    static void Init();
    /// Joins the pieces of a format such as "3+pd+4": a number is the phrase at that position, from 1, and
    /// "pd" and "cd" are those arguments. Any other piece logs an error and gives the empty text.
    static std::string ParseDescString(std::string_view format, int pd = 0, int cd = 0);
};

}  // namespace game
